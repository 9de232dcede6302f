/*
 * Feeds settings text to the parser and compares the result with the expected values, or the error
 * with the one line that a user would read. Such an error names the file, the line and the
 * setting. The example file from the source folder is parsed as well, so that it cannot drift away
 * from the defaults in the code.
 */
#include "platform/services/SettingsFile.h"

#include "platform/data/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane {
namespace {

// Gives "none" when nothing is thrown, so a mistake that was let through shows up as a mismatch.
// Exceptions of other types pass on and fail the test.
std::string complaintAbout(const std::function<void()>& attempt) {
    try {
        attempt();
        return "none";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(SettingsFileTest, ReadsValuesOverTheDefaults) {
    // The text starts with a UTF-8 byte order mark and mixes both kinds of line end. A value
    // begins after the first equals sign, so "a=b # c" stays whole, while the address loses its
    // final slash.
    const Settings settings = parseSettings("\xEF\xBB\xBF; note\r\n[ server ]\r\n address = https://game.test/eu/ \r\n"
                                            "[pass_phrases]\nlogin=a=b # c\n[store]\nhost = store.test",
                                            "test.ini");
    EXPECT_EQ(settings.serverAddress, "https://game.test/eu");
    EXPECT_EQ(settings.loginPassPhrase, "a=b # c");
    EXPECT_EQ(settings.avatarPassPhrase, "zorf");
    EXPECT_EQ(settings.storePageAddress(), "https://store.test/store/apps/details?id=com.nimbrook.corvane");
}

TEST(SettingsFileTest, TheExampleGivesTheDefaults) {
    std::ifstream example(CORVANE_SOURCE_DIR "/corvane.ini.example");
    std::string uncommented;
    for (std::string line; std::getline(example, line);)
        uncommented += (line.starts_with('#') && !line.starts_with("# ") ? line.substr(1) : line) + "\n";
    // Without this check, an example in which nothing was uncommented would also equal the
    // defaults.
    ASSERT_TRUE(text::contains(uncommented, "\nlogin = "));
    EXPECT_EQ(parseSettings(uncommented, "example"), Settings());
}

TEST(SettingsFileTest, ABadSettingGetsOneClearLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n[sever]", "x.ini:2: unknown section [sever]"},
        {"[server]\nadress = 1", "x.ini:2: unknown setting adress in [server]"},
        {"login = secret", "x.ini:1: login stands before any [section]"},
        {"[pass_phrases]\nsecret", "x.ini:2: expected [section] or key = value"},
        {"[pass_phrases]\nlogin =", "x.ini:2: login must not be empty"},
        {"[server]\naddress = http://game.test",
         "x.ini:2: address must be an https address, or an http one on this machine"},
        {"[server]\naddress = https://a:b@game.test", "x.ini:2: address must have no user name, query or fragment"},
        {"[server]\nprobe_address = game.test", "x.ini:2: probe_address must be an http or https address"},
        {"[store]\nhost = https://a", "x.ini:2: host must be a host's name, without a scheme or a path"},
        {"[local_server]\nminimum_version = 1..2", "x.ini:2: minimum_version must be a version such as 1.1.4"},
    };
    for (const auto& bad : cases)
        EXPECT_EQ(complaintAbout([&] { parseSettings(bad.first, "x.ini"); }), bad.second);
    // The paths are a missing file, a folder and a device that never ends, so reading until the
    // end would hang on the last.
    for (const std::string path : {"/nowhere.ini", "/", "/dev/zero"})
        EXPECT_EQ(complaintAbout([&] { readSettingsFile(path); }), "cannot read the settings file " + path);
}

} // namespace
} // namespace corvane
