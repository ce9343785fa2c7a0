#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ui/hit_test.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

namespace fs = std::filesystem;

/// Works the settings file as another program would.
class Intruder {
public:
    explicit Intruder(const std::string& file) { sqlite3_open(file.c_str(), &database_); }
    Intruder(const Intruder&) = delete;
    ~Intruder() { sqlite3_close(database_); }

    void run(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// The stored coins, or -1.
    int coins() const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, "SELECT value FROM settings WHERE key = 'Coin'", -1, &statement,
                           nullptr);
        const int found = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return found;
    }

private:
    sqlite3* database_ = nullptr;
};

/// While it lives, nobody may write the file, not even the superuser.
class ReadOnly {
public:
    explicit ReadOnly(std::string file) : file_(std::move(file)) {
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        set_immutable(true);
    }
    ReadOnly(const ReadOnly&) = delete;
    ~ReadOnly() {
        set_immutable(false);
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    }

private:
    void set_immutable(bool immutable) const {
        const int descriptor = open(file_.c_str(), O_RDONLY);
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    std::string file_;
};

/// While it lives, no file of the process can grow past a few hundred bytes.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{300, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

std::string bytes_of(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What is wrong with the settings file, and what the game is to tell the player about it.
struct Trouble {
    std::string_view name;
    /// Keeps the trouble going for as long as what it gives back lives.
    std::function<std::shared_ptr<void>(const std::string& file)> make;
    std::string_view told;
    /// The file has to be moved aside, and a new one is kept from then on.
    bool damaged = false;
};

const Trouble troubles[] = {
    {"garbage",
     [](const std::string& file) {
         std::ofstream(file, std::ios::binary) << std::string(5000, '?');
         return nullptr;
     },
     "损坏", true},
    {"truncated",
     [](const std::string& file) {
         fs::resize_file(file, fs::file_size(file) - 100);
         return nullptr;
     },
     "损坏", true},
    {"locked",
     [](const std::string& file) {
         auto other = std::make_shared<Intruder>(file);
         other->run("BEGIN EXCLUSIVE");
         return other;
     },
     "占用"},
    {"read-only", [](const std::string& file) { return std::make_shared<ReadOnly>(file); }, "只读"},
    {"full disk", [](const std::string&) { return std::make_shared<FullDisk>(); }, "未能保存"},
    {"coins stored as text",
     [](const std::string& file) {
         Intruder(file).run("UPDATE settings SET value = 'lots' WHERE key = 'Coin'");
         return nullptr;
     },
     "无法识别"},
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class TroubledProfile : public GameTest, public testing::WithParamInterface<Trouble> {
protected:
    /// A save from an earlier evening: some coins, and the first plant bought.
    TroubledProfile() {
        Intruder saved(file);
        saved.run("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        saved.run("INSERT INTO settings VALUES ('Coin', 777), ('shop0', 1), ('YinSi', 1)");
    }

    static bool told(std::string_view words) {
        return std::ranges::any_of(visible_widgets(), [words](const WidgetInfo& widget) {
            return widget.text.find(words) != std::string::npos;
        });
    }

    /// A shooter and a walker meet on the sandbox lawn.
    void fight() {
        load("场景_沙盒_前院");
        place("Obj_豌豆射手", 3, 2);
        const Handle<Unit> walker = place("Obj_普通僵尸", 3, 9);
        run(15);
        EXPECT_TRUE(!walker || walker->生命值_当前值 < walker->生命值_上限值);
    }

    TemporaryFolder profile;
    const std::string file = profile.path() + "/settings.db";
};

TEST_P(TroubledProfile, IsToldAndTheGamePlaysWithoutLosingWhatWasSaved) {
    const Trouble& trouble = GetParam();
    const std::string before = bytes_of(file);
    std::shared_ptr<void> lasting = trouble.make(file);
    if (trouble.name == "read-only" && access(file.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this file system lets the superuser write any file";
    }
    const std::string troubled = bytes_of(file);

    expect_errors();
    start({.profile = profile.path()});
    run(0.6f);
    if (visible("同意")) tap("同意");
    tap("商店");
    tap("领取金币");  // Coins, and so a write.
    EXPECT_TRUE(run_until([&] { return told(trouble.told); }, 2)) << trouble.name;
    fight();
    stop();
    lasting.reset();

    if (trouble.damaged) {
        EXPECT_EQ(bytes_of(file + ".damaged-1"), troubled);
        EXPECT_EQ(Intruder(file).coins(), 100) << "the new file keeps the new coins";
    } else if (trouble.name == "coins stored as text") {
        EXPECT_EQ(Intruder(file).coins(), 100);
    } else {
        EXPECT_EQ(bytes_of(file), before) << trouble.name;
        EXPECT_EQ(Intruder(file).coins(), 777);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, TroubledProfile, testing::ValuesIn(troubles), [](const auto& info) {
    std::string name(info.param.name);
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

}  // namespace
}  // namespace hedgerow
