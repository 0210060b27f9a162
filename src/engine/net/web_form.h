#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

/// The fields and files of a POST.
class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddFile(std::string name, std::string bytes, std::string fileName,
               std::string contentType = "application/octet-stream");

  /// Sets the request's body and content type: URL-style, or multipart when the form holds a file.
  void WriteTo(HttpRequest& request) const;

 private:
  struct Part {
    std::string name, content;
    bool isFile = false;
    std::string fileName, contentType;
  };
  std::string UrlEncoded() const;
  std::string FreeBoundary() const;
  std::string Multipart(const std::string& boundary) const;

  std::vector<Part> parts_;
};

}  // namespace engine
