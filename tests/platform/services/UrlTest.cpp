#include "platform/services/Url.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(UrlTest, EscapingAWholeAddressCanBeUndone) {
    const std::string address = "http://h/a b/é%2F.png?x=1&y=[2]#(z)";
    EXPECT_EQ(url::escapeWhole(address), "http://h/a%20b/%C3%A9%252F.png?x=1&y=%5B2%5D#(z)");
    EXPECT_EQ(url::unescapeWhole(url::escapeWhole(address)), address);
    EXPECT_EQ(url::unescapeWhole("%2F%41%4g%-1%4"), "%2FA%4g%-1%4");
}

TEST(UrlTest, OnlyHttpsAndThisMachineAreConfidential) {
    const struct {
        const char* address;
        bool isWeb;
        bool isConfidential;
    } cases[] = {
        {"HTTPS://Example.com/a b", true, true},
        {"http://127.0.0.1:8080/x", true, true},
        {"http://127.8.9.10", true, true},
        {"http://LOCALHOST?x", true, true},
        {"http://[::1]:80", true, true},
        {"http://example.com/127.0.0.1", true, false},
        {"http://127.0.0.1.example.com", true, false},
        {"http://127.0.0.999", true, false},
        {"http://localhost:80@example.com", true, false},
        {"http://128.0.0.1", true, false},
        {"http://localhost\\@example.com", false, false},
        {"https://example.com/\n", false, false},
        {"https:///path", false, false},
        {"https://:443", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:x='http://a'", false, false},
        {"http", false, false},
        {"", false, false},
    };
    for (const auto& [address, isWeb, isConfidential] : cases) {
        EXPECT_EQ(url::isWebAddress(address), isWeb) << address;
        EXPECT_EQ(url::isConfidential(address), isConfidential) << address;
    }
}

TEST(UrlTest, AHostAndPortLeaveOutTheRestOfTheAddress) {
    const struct {
        const char* address;
        const char* hostAndPort;
    } cases[] = {
        {"https://vito:pass@Game.test/gateway?key=1#x", "game.test:443"},
        {"http://localhost:80@example.com/", "example.com:80"},
        {"http://[::1]:8080", "[::1]:8080"},
        {"HTTPS://127.0.0.1:1?x", "127.0.0.1:1"},
        {"file:///etc/passwd", ""},
    };
    for (const auto& [address, hostAndPort] : cases)
        EXPECT_EQ(url::hostAndPort(address), hostAndPort) << address;
}

} // namespace
} // namespace corvane
