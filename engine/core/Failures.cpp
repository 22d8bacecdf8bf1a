/*
 * Turns the exception being handled into one text line, which goes to the log first and then to
 * the App's listener.
 */
#include "engine/core/Failures.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace engine {

void Failures::ReportCurrent(const std::string& where) {
  const std::string line = where + " failed: " + CurrentMessage();
  // Passed as an argument, so braces in the exception's text are not read as placeholders.
  Log::Error("{0}", line);
  if (App::HasCurrent()) App::Current().NotifyFailure(line);
}

std::string Failures::CurrentMessage() {
  try {
    // Rethrows to sort the exception by type; with none being handled this ends the program.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

std::string Failures::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence free.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
