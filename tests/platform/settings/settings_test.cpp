/*
 * Puts a settings store through restarts, damaged files, locks and a full disk, and checks what
 * survives in its SQLite file. SetUp commits 100 coins, which later tell whether the file was
 * kept, changed or replaced. Values are set in the store and reach the file with commit; reopen
 * then builds a new store, so that reads show what was really written. Messages meant for the
 * player are taken from the waiting notices, while logged errors are counted apart from them.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>

#include "platform/core/notices.h"
#include "support/logged_errors.h"
#include "support/temporary_folder.h"
#include "support/troubled_files.h"

namespace hedgerow {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        reopen();
        store->set_int("coins", 100);
        store->commit();
    }

    // emplace ends the old store before it builds the new one. Otherwise the new one would find
    // the file in use, as a second copy of the game does.
    void reopen() { store.emplace(profile.path()); }

    // One commit per frame at 60 frames a second. A failed write is not tried again at every
    // commit, so a test has to go through many of them to reach the next try.
    void commit_for_ten_seconds() {
        for (int frame = 0; frame < 600; ++frame) store->commit();
    }

    // Takes the notice whether or not the words match, so a second call looks at the next one. An
    // empty take() afterwards proves that there was a single notice.
    bool told(std::string_view words) { return waiting.take().value_or("").find(words) != std::string::npos; }

    static std::string bytes_of(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The order matters: the file's path is built from the folder, and the store, declared last,
    // is closed first, while its folder still exists.
    TemporaryFolder profile;
    const std::string file = profile.path() + "/settings.db";
    Notices waiting;
    std::optional<Settings> store;
};

TEST_F(SettingsTest, ValuesKeepTheirTypesThroughARestartAndUnchangedOnesAreNotWritten) {
    store->set_float("音量", 1);
    // Would come back as 7 if it were ever stored as a number. The key below holds a quote and
    // SQL, and must be treated as plain text; its empty value must not be mistaken for a missing
    // one.
    store->set_string("digits", "007");
    store->set_string("'; DROP TABLE settings; --", "");
    store->erase("coins");
    store->commit();
    reopen();

    EXPECT_EQ(store->get_float("音量"), 1);
    EXPECT_EQ(store->get_string("digits"), "007");
    EXPECT_EQ(store->get_string("'; DROP TABLE settings; --", "missing"), "");
    EXPECT_EQ(store->get_int("coins", -1), -1);

    // Neither call changes anything, the value being equal and the key already gone, so the store
    // counts as saved without another commit.
    store->set_float("音量", 1);
    store->erase("coins");
    EXPECT_TRUE(store->saved());
    EXPECT_FALSE(waiting.take());
}

TEST_F(SettingsTest, AnUnusableValueReadsAsTheFallbackAndIsReportedOnce) {
    store->set_float("nan", std::numeric_limits<float>::quiet_NaN());
    store->set_int("debt", -500);
    store->commit();
    // Values that SQLite can hold but the getters cannot return: 1 << 40 is too large for an int
    // of 32 bits, 1e300 is beyond a float, and a blob is no text.
    Intruder(file).run("INSERT INTO settings VALUES ('huge', 1 << 40), ('vast', 1e300), ('blob', x'00')");
    reopen();

    const auto read_all = [this] {
        EXPECT_EQ(store->get_string("coins", "none"), "none");
        EXPECT_EQ(store->get_float("nan", 2), 2);
        EXPECT_EQ(store->get_float("vast", 2), 2);
        EXPECT_EQ(store->get_int("huge", 2), 2);
        EXPECT_EQ(store->get_string("blob"), "");
        EXPECT_EQ(store->get_int("debt", 2, 0, 1000), 2);
        EXPECT_EQ(store->get_int("huge", 3, 0, 1000), 3);
    };
    // Seven reads fail, but "huge" is among them twice and is reported once, which makes six.
    // Reading again adds none.
    EXPECT_EQ(errors_from(read_all), 6);
    EXPECT_EQ(errors_from(read_all), 0);
    EXPECT_TRUE(told("默认值"));
    EXPECT_FALSE(waiting.take());
    EXPECT_EQ(store->get_int("coins"), 100);
    // Both limits belong to the range, so 100 is accepted between 100 and 100.
    EXPECT_EQ(store->get_int("coins", 2, 100, 100), 100);
    EXPECT_FALSE(waiting.take());
}

TEST_F(SettingsTest, EachDamagedFileIsKeptUnderANewName) {
    const std::string sound = bytes_of(file);
    // Junk, and then the sound file cut to one byte, to 50, to half, and by its last byte alone.
    const std::string damaged[] = {std::string(9000, 'x'), sound.substr(0, 1), sound.substr(0, 50),
                                   sound.substr(0, sound.size() / 2), sound.substr(0, sound.size() - 1)};
    for (const std::string& bytes : damaged) {
        // Closes the file before its bytes are replaced.
        store.reset();
        profile.write("settings.db", bytes);
        reopen();
        EXPECT_TRUE(told("损坏")) << bytes.size();
        // The new store knows no coins, so 0 + 5 makes 5; 105 would mean that the damaged file had
        // still been read.
        store->set_int("coins", store->get_int("coins") + 5);
        store->commit();
        reopen();
        EXPECT_EQ(store->get_int("coins"), 5);
    }
    int number = 0;
    for (const std::string& bytes : damaged) {
        // The copies are numbered from 1 in the order of the damage. Comparing inside EXPECT_TRUE
        // keeps thousands of raw bytes out of a failure message.
        EXPECT_TRUE(bytes_of(file + ".damaged-" + std::to_string(++number)) == bytes) << number;
    }
}

TEST_F(SettingsTest, AFileThatWasLockedAtTheStartIsNeitherMovedNorOverwritten) {
    Intruder other(file);
    other.run("BEGIN EXCLUSIVE");
    reopen();
    EXPECT_TRUE(told("占用"));
    other.run("COMMIT");

    // The lock is gone by now, but this store never read the file, so it keeps its changes in
    // memory and must not write them over the 100 coins.
    store->set_int("coins", 1);
    commit_for_ten_seconds();
    EXPECT_EQ(store->get_int("coins"), 1);
    EXPECT_FALSE(store->saved());
    reopen();
    EXPECT_EQ(store->get_int("coins"), 100);
}

TEST_F(SettingsTest, AFailedWriteStaysPendingUntilALaterTrySucceeds) {
    Intruder other(file);
    // Takes the lock for writing, while reading stays possible. Ten seconds of failing commits
    // must log one error, not one for each try.
    other.run("BEGIN IMMEDIATE");
    store->set_int("coins", 1);
    EXPECT_EQ(errors_from([this] { commit_for_ten_seconds(); }), 1);
    EXPECT_TRUE(told("未能保存"));
    other.run("COMMIT");

    // The file is free again, yet this commit comes before the next try is due and leaves the
    // change pending.
    store->commit();
    EXPECT_FALSE(store->saved());
    commit_for_ten_seconds();
    EXPECT_TRUE(store->saved());
    reopen();
    EXPECT_EQ(store->get_int("coins"), 1);
}

TEST_F(SettingsTest, ASecondCopyOfTheGameLeavesTheFileToTheFirst) {
    Settings second(profile.path());
    EXPECT_TRUE(told("占用"));
    // The first spends coins on a plant while the second, which read the coins before, is given some.
    store->set_int("coins", 40);
    store->set_int("plant", 1);
    store->commit();
    // If this were written, the coins just spent would return while the plant stayed.
    second.set_int("coins", second.get_int("coins") + 10);
    second.commit();
    EXPECT_FALSE(second.saved());

    store.reset();
    EXPECT_EQ(Settings(profile.path()).get_int("coins"), 40);
}

TEST_F(SettingsTest, AFullDiskLeavesAllOfAFramesChangesOut) {
    {
        // The long text cannot fit into this limit although the coins alone would. Both belong to
        // one commit, so neither may reach the file.
        const FullDisk full(20'000);
        store->set_int("coins", 0);
        store->set_string("lawn", std::string(100'000, 'x'));
        store->commit();
        EXPECT_FALSE(store->saved());
        // Closed while the disk is still full, so that closing gives no late chance to save.
        store.reset();
    }
    EXPECT_TRUE(told("未能保存"));
    reopen();
    EXPECT_EQ(store->get_int("coins"), 100);
    EXPECT_FALSE(store->find("lawn"));
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeStillGivesAWorkingStore) {
    // A folder cannot be made below a plain file, so the store has only its memory to work with.
    store.emplace(file + "/below_a_file");
    EXPECT_TRUE(told("不会保存"));
    store->set_int("coins", 7);
    store->commit();
    EXPECT_EQ(store->get_int("coins"), 7);
    EXPECT_FALSE(store->saved());
}

TEST(SettingsFolder, WithoutHomeIsStillTheUsersOwnAndNotTheWorkingFolder) {
    // Copies the value, as the pointer from getenv need not stay valid once the variable is unset.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = keep("HOME"), data_home = keep("XDG_DATA_HOME");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const std::string folder = Settings::default_folder();
    // Put back before the checks, so that a failure leaves the environment as it was for the tests
    // that follow.
    if (home) setenv("HOME", home->c_str(), 1);
    if (data_home) setenv("XDG_DATA_HOME", data_home->c_str(), 1);
    EXPECT_TRUE(std::filesystem::path(folder).is_absolute()) << folder;
    EXPECT_TRUE(folder.ends_with("/.local/share/hedgerow")) << folder;
}

}  // namespace
}  // namespace hedgerow
