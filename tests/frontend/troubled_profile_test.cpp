/*
 * Plays a short evening on a settings file that is in trouble. A save with 777 coins is written
 * first, then the trouble is made, and it lasts until the game has stopped. The player has to be
 * told, and a fight has to work all the same. Afterwards a damaged file must have been moved aside
 * unchanged, an unusable coin value replaced, and in the other cases the file left as it was.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ui/hit_test.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "support/troubled_files.h"

namespace hedgerow {
namespace {

namespace fs = std::filesystem;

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
         // The start of the file stays whole, but its last page is now short.
         fs::resize_file(file, fs::file_size(file) - 100);
         return nullptr;
     },
     "损坏", true},
    {"locked",
     [](const std::string& file) {
         // The connection is handed back because its lock lasts only as long as it does.
         auto other = std::make_shared<Intruder>(file);
         other->run("BEGIN EXCLUSIVE");
         return other;
     },
     "占用"},
    {"another copy", [](const std::string& file) { return std::make_shared<AnotherCopy>(file); }, "占用"},
    {"read-only", [](const std::string& file) { return std::make_shared<ReadOnly>(file); }, "只读"},
    {"full disk", [](const std::string&) { return std::make_shared<FullDisk>(300); }, "未能保存"},
    {"coins stored as text",
     [](const std::string& file) {
         // This connection closes at the end of the statement, so the changed value is all that
         // the game meets.
         Intruder(file).run("UPDATE settings SET value = 'lots' WHERE key = 'Coin'");
         return nullptr;
     },
     "无法识别"},
    {"coins in debt",
     [](const std::string& file) {
         Intruder(file).run("UPDATE settings SET value = -500 WHERE key = 'Coin'");
         return nullptr;
     },
     "无法识别"},
};

// GoogleTest finds this by its argument type and prints the name instead of the raw bytes of the
// struct.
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
        // An empty handle means that the walker has died and gone, which proves the fight as well
        // as lost health does.
        EXPECT_TRUE(!walker || walker->生命值_当前值 < walker->生命值_上限值);
    }

    // Has to stay above `file`, which is built from its path, as members are initialised in the
    // order of their declaration.
    TemporaryFolder profile;
    const std::string file = profile.path() + "/settings.db";
};

TEST_P(TroubledProfile, IsToldAndTheGamePlaysWithoutLosingWhatWasSaved) {
    const Trouble& trouble = GetParam();
    const std::string before = bytes_of(file);
    std::shared_ptr<void> lasting = trouble.make(file);
    // The cast holds only because the case of this name makes a ReadOnly, so the name and the type
    // have to change together.
    if (trouble.name == "read-only" && !static_cast<const ReadOnly*>(lasting.get())->holds()) {
        GTEST_SKIP() << "this file system lets the superuser write any file";
    }
    // Taken after the trouble is made, for comparison with the copy that is moved aside.
    const std::string troubled = bytes_of(file);

    expect_errors();
    start({.profile = profile.path()});
    run(0.6f);
    // The save holds consent, but a game that cannot read it has to ask again.
    if (visible("同意")) tap("同意");
    tap("商店");
    tap("领取金币");  // Coins, and so a write.
    EXPECT_TRUE(run_until([&] { return told(trouble.told); }, 2)) << trouble.name;
    fight();
    // The game stops while the trouble still lasts, so it cannot write a last save to a file that
    // has just been freed.
    stop();
    lasting.reset();

    if (trouble.damaged) {
        EXPECT_EQ(bytes_of(file + ".damaged-1"), troubled);
        EXPECT_EQ(Intruder(file).stored("Coin"), 100) << "the new file keeps the new coins";
    } else if (trouble.name.starts_with("coins ")) {
        // The unusable value counts as nothing: -500 carried over would have given -400 here.
        EXPECT_EQ(Intruder(file).stored("Coin"), 100);
    } else {
        // The coins collected in this session are given up, and the earlier save stays byte for
        // byte.
        EXPECT_EQ(bytes_of(file), before) << trouble.name;
        EXPECT_EQ(Intruder(file).stored("Coin"), 777);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, TroubledProfile, testing::ValuesIn(troubles), [](const auto& info) {
    std::string name(info.param.name);
    // GoogleTest takes only letters, digits and underscores in these names, so "read-only" becomes
    // "readonly".
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

}  // namespace
}  // namespace hedgerow
