/*
 * Loads libcurl on the first call, fills one process-wide table of its functions and starts the
 * library. The outcome is kept, so later callers get the same table or the same error, and a
 * failed load is not tried again.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::net {
namespace {

// The name libcurl's runtime package installs, whichever TLS library it was built with.
constexpr const char* kSoname = "libcurl.so.4";

// F is deduced from the table's field, which gives dlsym's untyped address the right signature.
// Only the first absent name is kept for the message.
template <typename F>
void Resolve(void* handle, const char* name, F& into, std::string& missing) {
  into = reinterpret_cast<F>(dlsym(handle, name));
  if (!into && missing.empty()) missing = name;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  static CurlLibrary library;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // libcurl's symbols from serving libraries loaded afterwards.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      failure = std::string("the web library ") + kSoname + " cannot be loaded: " + (why ? why : "unknown reason");
      return;
    }
    std::string missing;
    CurlLibrary& l = library;
    Resolve(handle, "curl_global_init", l.global_init, missing);
    Resolve(handle, "curl_easy_init", l.easy_init, missing);
    Resolve(handle, "curl_easy_cleanup", l.easy_cleanup, missing);
    Resolve(handle, "curl_easy_setopt", l.easy_setopt, missing);
    Resolve(handle, "curl_easy_getinfo", l.easy_getinfo, missing);
    Resolve(handle, "curl_easy_escape", l.easy_escape, missing);
    Resolve(handle, "curl_easy_strerror", l.easy_strerror, missing);
    Resolve(handle, "curl_free", l.free, missing);
    Resolve(handle, "curl_multi_init", l.multi_init, missing);
    Resolve(handle, "curl_multi_cleanup", l.multi_cleanup, missing);
    Resolve(handle, "curl_multi_add_handle", l.multi_add_handle, missing);
    Resolve(handle, "curl_multi_remove_handle", l.multi_remove_handle, missing);
    Resolve(handle, "curl_multi_perform", l.multi_perform, missing);
    Resolve(handle, "curl_multi_info_read", l.multi_info_read, missing);
    Resolve(handle, "curl_multi_poll", l.multi_poll, missing);
    if (!missing.empty()) {
      failure = std::string("the web library ") + kSoname + " lacks " + missing;
      // The pointers filled in so far are stale after this; failure is already set, so Get returns
      // null and does not hand them out.
      dlclose(handle);
      return;
    }
    if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) failure = std::string("the web library ") + kSoname + " did not start";
  });
  // Written on success too, as an empty string, so a caller may test its error text alone.
  error = failure;
  return failure.empty() ? &library : nullptr;
}

}  // namespace engine::net
