/*
 * Gathers fields and files as parts, in the order they were added, and writes them into a request
 * as its body and matching Content-Type. A single file turns the whole form into multipart;
 * otherwise it is URL-encoded. Writing leaves the parts as they are.
 */
#include "engine/net/web_form.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// Keeps a text inside its quotes and its line in the header of a part.
std::string HeaderSafe(std::string_view text) {
  std::string safe;
  for (const char c : text) {
    // Only these three characters change: a"b becomes a%22b.
    safe += c == '"' || c == '\r' || c == '\n' ? UrlEscape({&c, 1}) : std::string(1, c);
  }
  return safe;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  // Given length 0, curl would call strlen, but a view need not end in a null.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

void WebForm::AddField(std::string name, std::string value) {
  parts_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
  parts_.push_back({std::move(name), std::move(bytes), true, std::move(fileName), std::move(contentType)});
}

void WebForm::WriteTo(HttpRequest& request) const {
  if (std::ranges::any_of(parts_, &Part::isFile)) {
    const std::string boundary = FreeBoundary();
    request.body = Multipart(boundary);
    SetHeader(request.headers, "Content-Type", "multipart/form-data; boundary=" + boundary);
  } else {
    request.body = UrlEncoded();
    SetHeader(request.headers, "Content-Type", "application/x-www-form-urlencoded");
  }
}

std::string WebForm::UrlEncoded() const {
  std::string body;
  for (const Part& part : parts_) {
    // After the first pair the body holds at least "=", so the separator is right even for empty
    // names: "a=1&b=2".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(part.name), UrlEscape(part.content));
  }
  return body;
}

// Text equal to the boundary inside a part could end that part early, so this counts up until no
// content holds it: if one contains "form-boundary-00000000", the result ends in 00000001.
std::string WebForm::FreeBoundary() const {
  for (int number = 0;; ++number) {
    std::string boundary = fmt::format("form-boundary-{:08x}", number);
    const auto holdsIt = [&](const Part& part) { return part.content.find(boundary) != std::string::npos; };
    if (std::ranges::none_of(parts_, holdsIt)) return boundary;
  }
}

std::string WebForm::Multipart(const std::string& boundary) const {
  std::string body;
  for (const Part& part : parts_) {
    body +=
        fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, HeaderSafe(part.name));
    if (part.isFile) {
      body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", HeaderSafe(part.fileName),
                          HeaderSafe(part.contentType));
    }
    // The blank line ends the part's headers. The last line break belongs to the delimiter that
    // follows, so the content arrives unchanged.
    body += "\r\n\r\n" + part.content + "\r\n";
  }
  return body + "--" + boundary + "--\r\n";
}

}  // namespace engine
