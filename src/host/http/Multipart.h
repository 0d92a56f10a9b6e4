#pragma once

#include "host/http/HttpRequest.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class Random;
}

namespace host::http {

// One part of a multipart/form-data body.
struct FormSection {
    std::optional<std::string> name;
    std::optional<std::string> fileName;
    std::optional<std::string> contentType;
    std::string data;
};

// 40 characters drawn from the digits and the ASCII letters.
std::string NewBoundary(Random& random);

// Each section as CR LF, "--" boundary CR LF, its Content-Disposition line, its Content-Type line when it has
// one, CR LF and its data; then CR LF "--" boundary "--". A double quote, CR or LF in a name or file name is
// written as %22, %0D or %0A. Nothing when a section's content type holds CR or LF.
std::optional<std::string> SerializeForm(const std::vector<FormSection>& sections, std::string_view boundary);

// Sets the request's body and content type to the form; false (and the request unchanged) when it cannot be
// serialised.
bool SetFormBody(HttpRequest& request, const std::vector<FormSection>& sections, Random& random);

}  // namespace host::http
