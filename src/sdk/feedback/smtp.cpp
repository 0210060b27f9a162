#include "sdk/feedback/smtp.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "core/crypto/base64.h"
#include "core/text/conversions.h"
#include "engine/net/curl_handle.h"
#include "engine/storage/files.h"

namespace Z_SDK {
namespace {

using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

/// While libcurl waits for a mail's receipt or for the answer to its farewell, it cannot be woken. Hanging up
/// ends those waits too.
class HangUpOnStop {
 public:
  explicit HangUpOnStop(const std::stop_token& stop) : hangUp_(stop, [this] { HangUp(); }) {}

  void Watch(CurlHandle& curl) {
    curl.Set(CURLOPT_SOCKOPTFUNCTION, &OnSocket);
    curl.Set(CURLOPT_SOCKOPTDATA, this);
  }

 private:
  /// Our own descriptors, which libcurl cannot close and reuse behind our back.
  struct Sockets : std::vector<int> {
    ~Sockets() { std::ranges::for_each(*this, close); }
  };

  static int OnSocket(void* self, curl_socket_t socket, curlsocktype) {
    auto& watcher = *static_cast<HangUpOnStop*>(self);
    const std::scoped_lock lock(watcher.mutex_);
    watcher.sockets_.push_back(fcntl(socket, F_DUPFD_CLOEXEC, 0));
    return CURL_SOCKOPT_OK;
  }

  void HangUp() {
    const std::scoped_lock lock(mutex_);
    for (const int socket : sockets_) shutdown(socket, SHUT_RD);
  }

  std::mutex mutex_;
  Sockets sockets_;
  std::stop_callback<Action> hangUp_;
};

bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

/// "<name@host>". Anything else could add commands or headers of its own.
std::string Mailbox(const std::string& address) {
  const std::size_t at = address.find('@');
  if (at == 0 || at == std::string::npos || at != address.rfind('@') || address.back() == '@' ||
      !std::ranges::all_of(address, IsPrintable) || address.find_first_of(" <>,;\"") != std::string::npos) {
    throw std::invalid_argument("A sender or recipient of the mail is no mail address");
  }
  return "<" + address + ">";
}

std::string ServerUrl(const SmtpInfo& account) {
  const int port = SceneExtensions::ToInt(account.Port, 0);
  if (account.SmtpClient.empty() || port <= 0) {
    throw std::invalid_argument("The mail account names no server or no port");
  }
  // The path is our name in the greeting; without one the machine's own would be given away.
  return fmt::format("smtp://{}:{}/localhost", account.SmtpClient, port);
}

std::string HeaderText(const std::string& text) {
  return std::ranges::all_of(text, IsPrintable) ? text : "=?utf-8?B?" + Base64::Encode(text) + "?=";
}

curl_mimepart* AddPart(const Mime& mime, const std::string& bytes, const char* type) {
  curl_mimepart* part = curl_mime_addpart(mime.get());
  curl_mime_data(part, bytes.data(), bytes.size());
  curl_mime_type(part, type);
  curl_mime_encoder(part, "base64");
  return part;
}

}  // namespace

void SubmitMail(const EmailFormat& mail, Seconds timeOut, const std::string& extraCaFile,
                const std::stop_token& stop) {
  CurlList recipients, headers;
  std::vector<std::string> mailboxes;
  for (const std::string& address : mail.To) recipients.Add(mailboxes.emplace_back(Mailbox(address)));
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::WallClock());
  headers.Add(fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(now)));
  headers.Add("From: " + Mailbox(mail.From));
  headers.Add(fmt::format("To: {}", fmt::join(mailboxes, ",\r\n ")));
  headers.Add("Subject: " + HeaderText(mail.Subject));

  HangUpOnStop connection(stop);
  CurlHandle curl(timeOut, extraCaFile);
  connection.Watch(curl);
  const Mime content(curl_mime_init(curl.get()), curl_mime_free);
  AddPart(content, mail.Body, "text/plain; charset=utf-8");
  for (const std::filesystem::path file : mail.Attachments) {
    curl_mime_filename(AddPart(content, ReadWholeFile(file), "application/octet-stream"),
                       file.filename().c_str());
  }

  curl.Set(CURLOPT_URL, ServerUrl(mail).c_str());
  curl.Set(CURLOPT_PROTOCOLS_STR, "smtp");
  curl.Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  curl.Set(CURLOPT_USERNAME, mail.From.c_str());
  curl.Set(CURLOPT_PASSWORD, mail.AuthorizationCode.c_str());
  curl.Set(CURLOPT_MAIL_FROM, Mailbox(mail.From).c_str());
  curl.Set(CURLOPT_MAIL_RCPT, recipients.get());
  curl.Set(CURLOPT_HTTPHEADER, headers.get());
  curl.Set(CURLOPT_MIMEPOST, content.get());
  // The farewell comes after the transfer, outside its time limit.
  curl.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, std::lround(std::ceil(timeOut.count())));
  curl.Set(CURLOPT_FORBID_REUSE, 1L);
  if (const CURLcode code = curl.Transfer(stop); code != CURLE_OK) {
    throw std::runtime_error(fmt::format("The mail was not sent: {}", curl_easy_strerror(code)));
  }
}

}  // namespace Z_SDK
