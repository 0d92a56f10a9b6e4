/*
 * Checks the exact bytes a multipart form serialises to, the shape of random boundaries, and that
 * a form put on a request names in its content type the same boundary that closes its body.
 */
#include "host/core/Random.h"
#include "host/http/Multipart.h"

#include <gtest/gtest.h>

namespace host::http {
namespace {

TEST(Multipart, SerialisesSectionsAndEscapesHeaderParameters) {
    // A plain field, a file with quotes and line breaks in both names, and a section without a
    // name, whose header then carries no parameter.
    const std::vector<FormSection> sections = {
        {"meta", std::nullopt, std::nullopt, "v=1"},
        {"up\"load\r\n", "a\"b\n.png", "image/png", std::string("\x89PNG\0", 5)},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    const auto body = SerializeForm(sections, "B");
    ASSERT_TRUE(body);
    // The explicit length keeps the zero byte, at which construction from the bare literal would
    // stop.
    const std::string png("\x89PNG\0", 5);
    EXPECT_EQ(*body,
              "\r\n--B\r\nContent-Disposition: form-data; name=\"meta\"\r\n\r\nv=1"
              "\r\n--B\r\nContent-Disposition: form-data; name=\"up%22load%0D%0A\"; "
              "filename=\"a%22b%0A.png\"\r\nContent-Type: image/png\r\n\r\n" +
                  png +
                  "\r\n--B\r\nContent-Disposition: form-data\r\n\r\n"
                  "\r\n--B--");
    // A line break here would begin a header of its own; a content type is refused, not escaped as
    // names are.
    EXPECT_FALSE(SerializeForm({{"x", std::nullopt, "text/plain\r\nX-Evil: 1", "d"}}, "B"));
}

TEST(Multipart, BoundariesAreFortyLettersOrDigitsAndDiffer) {
    Random random(7);
    const std::string first = NewBoundary(random);
    EXPECT_EQ(first.size(), 40u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
              std::string::npos);
    EXPECT_NE(NewBoundary(random), first);

    HttpRequest request;
    ASSERT_TRUE(SetFormBody(request, {{"a", std::nullopt, std::nullopt, "1"}}, random));
    ASSERT_TRUE(request.contentType);
    const std::string boundary = request.contentType->substr(request.contentType->find('=') + 1);
    EXPECT_EQ(*request.contentType, "multipart/form-data; boundary=" + boundary);
    EXPECT_TRUE(request.body.ends_with("\r\n--" + boundary + "--"));
}

}  // namespace
}  // namespace host::http
