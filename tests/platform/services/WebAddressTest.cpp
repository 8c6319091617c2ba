#include "platform/services/WebAddress.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

TEST(WebAddress, IsReadWholeAndAFaultSaysWhatIsWrong) {
    const struct {
        std::string_view address;
        const char* fault;  ///< Part of the reason, or nothing for an address that is sound.
    } cases[] = {
        {"https://example.org", nullptr},
        {"HTTP://Example.org:8080/reports?game=corvantis#top", nullptr},
        {"http://127.0.0.1:9/", nullptr},
        {"http://[::1]:8443/report", nullptr},
        {"https://maker:pass@reports.example/", nullptr},
        {"https://bücher.example/", nullptr},
        {"http://", "no host"},
        {"https:///reports", "no host"},
        {"http://:8080/", "no host"},
        {"http://user@/", "no host"},
        {"http://exa mple.org/", "a blank or a control character"},
        {"http://example.org/\n", "a blank or a control character"},
        {"http://example.org/\0"sv, "a blank or a control character"},
        {"http://example.org/\t", "a blank or a control character"},
        {"http://example.org/\x7f", "a blank or a control character"},
        {" https://example.org", "a blank or a control character"},
        {"ftp://example.org/", "no http or https"},
        {"file:///etc/passwd", "no http or https"},
        {"https:example.org", "no http or https"},
        {"example.org", "no http or https"},
        {"http://example.org:0/", "port"},
        {"http://example.org:65536/", "port"},
        {"http://example.org:80a/", "port"},
        {"http://example.org:/", "port"},
        {"http://[::1/", "closing bracket"},
        {"http://[::1]x/", "port"},
        {"http://exa\\mple.org/", "character that no host has"},
        {"http://example.org;rm/", "character that no host has"},
    };
    for (const auto& row : cases) {
        const std::optional<std::string_view> fault = webAddressFault(row.address);
        if (row.fault) {
            EXPECT_THAT(fault, testing::Optional(testing::HasSubstr(row.fault))) << row.address;
        } else {
            EXPECT_EQ(fault, std::nullopt) << row.address;
        }
    }
}

}  // namespace
}  // namespace platform
