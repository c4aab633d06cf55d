/*
 * Exercises the key-value store through its property-list file: defaults and conversions,
 * flushing, broken or unwritable files, and a writer killed in the middle of a flush. The tests
 * share one folder layout: the harness gives a writable folder, `seed` puts raw bytes at the
 * store's path, and `restart` closes and reopens the singleton so that only what reached the disk
 * is seen. The store reads its file when it is opened, so a test has to seed before it calls
 * `getInstance` or `restart`. Captured log lines are part of the expected result: tests check
 * their number as well as their text.
 */
#include "engine/platform/UserDefault.h"

#include "engine/director/Director.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/tests/BinaryPlist.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// The read's error text is dropped, so callers notice a failed read only through the contents they
// compare or parse.
std::string readText(const std::string& path)
{
    std::string contents, error;
    readWholeFile(path, contents, error);
    return contents;
}

// Gives bare names without the folder, sorted because a directory is listed in no particular order
// and the tests compare whole lists.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class UserDefaultTest : public ::testing::Test {
protected:
    // Joined without a separator, so the writable path has to end in one; the tests build their
    // other paths the same way.
    std::string storePath() const { return harness.writablePath() + UserDefault::kFileName; }
    // The stream is a temporary, destroyed at the end of the statement, so the bytes are in the
    // file before the store can be opened. Earlier contents are replaced.
    void seed(const std::string& contents) const { std::ofstream(storePath(), std::ios::binary) << contents; }
    /// Closes the store without flushing and opens it again, as a new process would.
    UserDefault* restart()
    {
        // Pointers from an earlier `getInstance` end their use here; callers go on with the
        // returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    // Declared before `logs`, so it is built first and destroyed last: the capture covers neither
    // the setting up nor the taking down of the harness.
    testing::Harness harness;
    testing::LogCapture logs;
};

TEST_F(UserDefaultTest, MissingKeysReadAsTheDefault)
{
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), storePath());
    EXPECT_TRUE(store->getBoolForKey("should_show_tutorial", true));
    EXPECT_FALSE(store->getBoolForKey("sound_state"));
    EXPECT_EQ(store->getIntegerForKey("stage_unlocked_level_1", 3), 3);
    EXPECT_EQ(store->getFloatForKey("time_show_gift", 300.0f), 300.0f);
    EXPECT_EQ(store->getDoubleForKey("key_saved_time", -1.0), -1.0);
    EXPECT_EQ(store->getStringForKey("date_reward", "none"), "none");
    // A first start without a store file is normal and stays silent.
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(UserDefaultTest, ReadsSeeWritesAtOnceAndSurviveAFlushedRestart)
{
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("stage_12_level_3_clear", true);
    store->setIntegerForKey("key_total_hint_coins", -42);
    store->setFloatForKey("time_show_gift", 0.3f);
    // Exact in a double but not in a float, whose neighbouring values are 128 apart at this size,
    // so storing through a float would show.
    store->setDoubleForKey("key_saved_time", 1378684800.125);
    store->setStringForKey("date_reward", "1378684800 ヒント");
    store->setIntegerForKey("overwritten", 1);
    store->setStringForKey("overwritten", "now a string");

    // Pass 0 reads the values from memory before any flush; the flush and restart at its end make
    // pass 1 read the same values back from the file.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(store->getBoolForKey("stage_12_level_3_clear")) << pass;
        EXPECT_EQ(store->getIntegerForKey("key_total_hint_coins"), -42) << pass;
        EXPECT_EQ(store->getFloatForKey("time_show_gift"), 0.3f) << pass;
        EXPECT_EQ(store->getDoubleForKey("key_saved_time"), 1378684800.125) << pass;
        EXPECT_EQ(store->getStringForKey("date_reward"), "1378684800 ヒント") << pass;
        EXPECT_EQ(store->getStringForKey("overwritten"), "now a string") << pass;
        store->flush();
        store = restart();
    }
}

TEST_F(UserDefaultTest, AnUnflushedWriteIsLostWhenTheStoreIsClosed)
{
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("flushed", 1);
    store->flush();
    // Set after the flush, so it is in memory only. The restart drops it and the read gives the
    // default -1, while "flushed" shows that the file itself was read.
    store->setIntegerForKey("unflushed", 2);
    store = restart();
    EXPECT_EQ(store->getIntegerForKey("flushed"), 1);
    EXPECT_EQ(store->getIntegerForKey("unflushed", -1), -1);
}

TEST_F(UserDefaultTest, CountsFlushesAndTheDirectorsCleanEndIsOne)
{
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFlushCount(), 0u);
    store->setBoolForKey("vibrate_state", true);
    store->flush();
    // Nothing changed since the flush before, yet this one counts too.
    store->flush();
    EXPECT_EQ(store->getFlushCount(), 2u);
    store->setIntegerForKey("key_current_level", 4); // not flushed by the caller
    // Ending the director flushes the store but leaves it open: the count, read through the same
    // pointer, goes from 2 to 3.
    Director::destroyInstance();
    EXPECT_EQ(store->getFlushCount(), 3u);
    EXPECT_EQ(restart()->getIntegerForKey("key_current_level"), 4);
}

TEST_F(UserDefaultTest, TheDirectorDoesNotOpenAStoreNobodyUsed)
{
    Director::destroyInstance();
    // Asked with `hasInstance`, since `getInstance` would create the very store whose absence is
    // checked.
    EXPECT_FALSE(UserDefault::hasInstance());
    EXPECT_FALSE(std::filesystem::exists(storePath()));
}

TEST_F(UserDefaultTest, ReadsASeededFileAndConvertsKinds)
{
    seed(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>isEnding</key><true/>
  <key>text_number</key><string>12</string>
  <key>number</key><integer>5</integer>
  <key>real</key><real>2.75</real>
  <key>above_int</key><integer>4294967295</integer>
  <key>wide</key><integer>4294967297</integer>
  <key>wide_negative</key><integer>-4294967297</integer>
  <key>minus_one</key><integer>-1</integer>
</dict></plist>)");
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("isEnding", false));
    EXPECT_EQ(store->getIntegerForKey("text_number"), 12);
    EXPECT_EQ(store->getStringForKey("number"), "5");
    // The fraction is cut, not rounded: 2.75 reads as 2 where rounding would give 3.
    EXPECT_EQ(store->getIntegerForKey("real"), 2);
    EXPECT_EQ(store->getFloatForKey("number"), 5.0f);
    // Integers wider than the int slot read as their low 32 bits, sign-extended.
    EXPECT_EQ(store->getIntegerForKey("above_int"), -1);
    // 4294967297 is 2^32 + 1, so 1 is left in the low 32 bits; 4294967295 above is 2^32 - 1, all
    // ones in those bits, hence -1.
    EXPECT_EQ(store->getIntegerForKey("wide"), 1);
    EXPECT_EQ(store->getIntegerForKey("wide_negative"), -1);
    EXPECT_EQ(store->getIntegerForKey("minus_one"), -1);
    EXPECT_TRUE(logs.lines().empty());
}

// `contents` is a std::string because it may hold zero bytes; `reason` is a fragment that the log
// line has to contain.
struct BrokenStore {
    const char* name;
    std::string contents;
    const char* reason;
};

TEST_F(UserDefaultTest, ABrokenFileIsMovedAsideAndTheStoreStartsEmpty)
{
    const BrokenStore cases[] = {
        {"garbage", "not a plist at all", "not well-formed XML"},
        {"empty file", "", "the file is empty"},
        {"truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1</int",
         "not well-formed XML"},
        {"array root", "<plist><array><string>a</string></array></plist>", "its root is an array"},
        {"key without value", "<plist><dict><key>coins</key></dict></plist>", "key \"coins\" has no value"},
        {"damaged binary", std::string("bplist00\xd1\x01\x02", 11), "damaged binary"},
        {"binary string holding U+0000",
         testing::binaryDict(testing::BinaryPlist::utf16(u"k"), testing::BinaryPlist::utf16(std::u16string(u"a\0b", 3))),
         "U+0000"},
    };
    for (const BrokenStore& c : cases) {
        // Each case has to start from a folder holding just the seeded file and from an empty log,
        // or the counts of one below would include the case before. The store is closed first, so
        // that the next `getInstance` really opens the new file.
        UserDefault::destroyInstance();
        for (const std::string& name : filesIn(harness.writablePath())) {
            std::filesystem::remove(harness.writablePath() + name);
        }
        logs.clear();
        seed(c.contents);

        UserDefault* store = UserDefault::getInstance();
        // The truncated case does hold a readable key "a" before the cut, but nothing is salvaged
        // from a broken file.
        EXPECT_EQ(store->getIntegerForKey("a", -1), -1) << c.name;
        ASSERT_EQ(logs.lines().size(), 1u) << c.name;
        EXPECT_NE(logs.lines()[0].find(c.reason), std::string::npos) << c.name << ": " << logs.lines()[0];
        std::vector<std::string> files = filesIn(harness.writablePath());
        // One file means that the broken one was renamed, not copied, and that opening alone
        // writes no new store.
        ASSERT_EQ(files.size(), 1u) << c.name;
        // `rfind` with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(files[0].rfind("UserDefault.plist.corrupt-", 0), 0u) << files[0];
        EXPECT_NE(logs.lines()[0].find(files[0]), std::string::npos) << logs.lines()[0];

        // The next flush writes a new store and leaves the old copy alone.
        store->setIntegerForKey("a", 7);
        store->flush();
        EXPECT_EQ(readText(harness.writablePath() + files[0]), c.contents) << c.name;
        EXPECT_EQ(restart()->getIntegerForKey("a"), 7) << c.name;
    }
}

TEST_F(UserDefaultTest, TwoBrokenFilesInOneSecondKeepBothCopies)
{
    seed("first");
    UserDefault::getInstance();
    // The first broken file has been moved away, so this creates a new one at the store's path.
    // Both moves happen within moments: a name built from the seconds alone would repeat, and the
    // second copy would replace the first.
    seed("second");
    restart();
    std::vector<std::string> files = filesIn(harness.writablePath());
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents{readText(harness.writablePath() + files[0]),
                                      readText(harness.writablePath() + files[1])};
    // The order of the copies' names need not be the order in which they were made, so the
    // contents are compared sorted.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheOldFileAndTheValuesInMemory)
{
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("date_reward", "old");
    store->flush();
    const std::string before = readText(storePath());

    // A file-size limit makes the write of the temporary file fail, even for root.
    store->setStringForKey("date_reward", std::string(4096, 'n'));
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered, which lets the process raise it again without privileges.
    // The 4096-byte value cannot fit in 512 bytes.
    small.rlim_cur = 512;
    // By default this signal ends the process; when it is ignored, the write past the limit
    // returns an error that the store can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store->flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The limit and the signal handler are back in place before any check, because a failing
    // ASSERT leaves the test at once.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find("flush to " + storePath() + " failed"), std::string::npos) << logs.lines()[0];
    EXPECT_EQ(readText(storePath()), before);
    EXPECT_EQ(store->getStringForKey("date_reward"), std::string(4096, 'n'));
    // The failed flush has also removed its partial temporary file.
    EXPECT_EQ(filesIn(harness.writablePath()), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, AMissingFolderIsLoggedAndTheValuesStayInMemory)
{
    UserDefault::destroyInstance();
    // Changed while the store is closed, so that the next `getInstance` opens it under the missing
    // folder.
    FileUtils::getInstance()->setWritablePath(harness.writablePath() + "no/such/folder");
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("key_total_hint_coins", 9);
    store->flush();
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find("failed"), std::string::npos) << logs.lines()[0];
    EXPECT_EQ(store->getIntegerForKey("key_total_hint_coins"), 9);
}

TEST_F(UserDefaultTest, AFileThatCannotBeReadNorMovedIsNeverOverwritten)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and renames regardless of permissions";
    seed("<plist><dict><key>a</key><integer>1</integer></dict></plist>");
    ASSERT_EQ(::chmod(storePath().c_str(), 0), 0);
    // Renaming needs write permission on the folder, not on the file, so mode 0555 blocks moving
    // the unreadable store aside.
    ASSERT_EQ(::chmod(harness.writablePath().c_str(), 0555), 0);
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("a", 2);
    store->flush();
    ::chmod(harness.writablePath().c_str(), 0755);
    ::chmod(storePath().c_str(), 0644);
    // The first line comes from opening, the second from the flush. The permissions are restored
    // before these checks, so that the file can be read below and the folder stays usable even if
    // an ASSERT returns early.
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_NE(logs.lines()[0].find("nor moved aside"), std::string::npos) << logs.lines()[0];
    EXPECT_NE(logs.lines()[1].find("not writing"), std::string::npos) << logs.lines()[1];
    EXPECT_EQ(readText(storePath()), "<plist><dict><key>a</key><integer>1</integer></dict></plist>");
}

int temporaryFilesIn(const std::string& folder)
{
    int count = 0;
    // The comparison adds 0 or 1. The infix may stand anywhere in the name, so temporary files of
    // other stores would count too.
    for (const std::string& name : filesIn(folder)) count += name.find(kTemporaryFileInfix) != std::string::npos;
    return count;
}

// A child sets and flushes in a loop and is killed at random moments: each time the store reads back the last
// flush the child finished or the one it was in, and at most that one flush's temporary file is left.
TEST_F(UserDefaultTest, AKilledFlushLeavesTheLastOrTheNextStateAndOneTemporaryFileAtMost)
{
    constexpr int kRuns = 300;
    constexpr int kKeys = 500;
    // One generation as the child writes it (open, set every key, flush); the kills land within three of them.
    auto writeGeneration = [](int generation) {
        UserDefault* store = UserDefault::getInstance();
        for (int k = 0; k < kKeys; ++k) store->setIntegerForKey("key_" + std::to_string(k), generation);
        store->flush();
        UserDefault::destroyInstance();
    };
    // The first call creates the file; the second is timed, so that the measure includes reading
    // an existing store, as the children do.
    writeGeneration(0);
    auto started = std::chrono::steady_clock::now();
    writeGeneration(0);
    auto generationTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // In microseconds: a generation of 2 ms gives delays of 0 to 7000.
    const int maxDelay = static_cast<int>(3 * generationTime.count()) + 1000;
    // The fixed seed repeats the same random sequence in each execution, though the delays still
    // scale with the measured time.
    std::mt19937 random(12345);
    int flushed = 0; // the last generation known to be on disk
    int interrupted = 0;
    for (int run = 0; run < kRuns; ++run) {
        int finished[2];
        ASSERT_EQ(::pipe(finished), 0);
        // No store is open in the parent at this point, so the child opens its own from the disk.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes generation after generation, each key holding the generation's number, and reports each
            // generation once its flush has returned.
            ::close(finished[0]);
            UserDefault* store = UserDefault::getInstance();
            // Continues from the number on disk, which keeps generations rising across the runs.
            for (int generation = store->getIntegerForKey("key_0") + 1;; ++generation) {
                for (int k = 0; k < kKeys; ++k) store->setIntegerForKey("key_" + std::to_string(k), generation);
                store->flush();
                // Sent only after the flush has returned, so a reported generation is on disk. The
                // child leaves the loop only by this exit or by the kill and never runs the checks
                // below.
                if (::write(finished[1], &generation, sizeof generation) != sizeof generation) ::_exit(1);
            }
        }
        ::close(finished[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelay)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The loop drains the pipe and keeps the last report; without one, `flushed` stays as it
        // was. It ends at end of file, which needs every write end closed: the child's by its
        // death, the parent's by the close above.
        int reported = 0;
        while (::read(finished[0], &reported, sizeof reported) == sizeof reported) flushed = reported;
        ::close(finished[0]);

        // A leftover of an earlier run can still be here if the child died before opening the
        // store removed it, but then that child made none of its own. `interrupted` therefore
        // counts runs that end with a temporary file, not separate kills.
        const int temporaries = temporaryFilesIn(harness.writablePath());
        EXPECT_LE(temporaries, 1) << "run " << run;
        interrupted += temporaries;
        Value root;
        std::string error;
        // Parsed directly, because opening the store would delete the temporary file and move a
        // broken store aside, hiding what the kill left.
        ASSERT_TRUE(PropertyList::parse(readText(storePath()), root, error)) << "run " << run << ": " << error;
        const ValueMap& values = root.asValueMap();
        const int generation = values.at("key_0").asInt();
        // With 7 as the last report, a kill after the new file is in place but before the report
        // is sent leaves 8 on disk.
        EXPECT_TRUE(generation == flushed || generation == flushed + 1)
            << "run " << run << ": generation " << generation << " after " << flushed << " was flushed";
        // A file mixing two generations would parse well, so every key is compared with "key_0".
        int consistent = 0;
        for (const auto& entry : values) consistent += entry.second.asInt() == generation;
        EXPECT_EQ(consistent, kKeys) << "run " << run;
        // The file may be one ahead of the reports, and the next child counts on from the file, so
        // that becomes the new baseline.
        flushed = generation;
    }
    // These two checks keep the test from passing when the kills all came too early or never hit a
    // flush.
    EXPECT_GT(flushed, 0) << "the child never completed a flush";
    EXPECT_GT(interrupted, 0) << "no kill landed inside a flush";
    UserDefault::getInstance();
    EXPECT_EQ(temporaryFilesIn(harness.writablePath()), 0);
}

TEST_F(UserDefaultTest, OpeningRemovesTheStoresStaleTemporaryFilesOnly)
{
    const std::string folder = harness.writablePath();
    // The first two names end in six characters after the infix and are removed; the longer ending
    // and the other store's file have to stay.
    for (const char* name : {"UserDefault.plist.tmp.AbC123", "UserDefault.plist.tmp.zzzzzz",
                             "UserDefault.plist.tmp.notes.txt", "Other.plist.tmp.AbC123"}) {
        std::ofstream(folder + name) << "partial";
    }
    UserDefault::getInstance();
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Other.plist.tmp.AbC123", "UserDefault.plist.tmp.notes.txt"}));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(UserDefaultTest, ATextHoldingUPlus0000IsRefusedWithALogLine)
{
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("name", "before");
    // The length 3 keeps the zero byte in the string; a plain literal would stop at "a".
    store->setStringForKey("name", std::string("a\0b", 3));
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find("U+0000 under \"name\""), std::string::npos) << logs.lines()[0];
    store->flush();
    // The refused text is not cut down to "a": the earlier value stays and can still be flushed.
    EXPECT_EQ(restart()->getStringForKey("name"), "before");
}

} // namespace
} // namespace engine
