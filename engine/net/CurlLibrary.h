#pragma once
// libcurl, loaded at the first web request instead of at start-up. With the TLS, SSH, LDAP and
// Kerberos libraries it brings, it costs a process about 4 MB of resident pages, and a session that
// never goes online needs none of them.
#include <curl/curl.h>

#include <string>

namespace engine::net {

struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_escape) easy_escape = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;

  // The library, loaded and set up once for the process; null when it cannot be, with the reason
  // in `error` (the same reason on every call).
  static const CurlLibrary* Get(std::string& error);
};

}  // namespace engine::net
