// Window operations run on the user-interface thread: a call from another
// thread is handed to it and waits, as a cross-thread send does on the target.
#pragma once
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace qzplat {

// Runs work on the user-interface thread and waits for it; when there is
// no user-interface thread, the caller runs it.
void RunOnUiThread(const std::function<void()>& work);
bool IsUiThread();

// Runs f there (at once when called there) and returns its result.
template <class F>
auto CallOnUiThread(F&& f) -> decltype(f()) {
  using R = decltype(f());
  if (IsUiThread()) return f();
  if constexpr (std::is_void_v<R>) {
    RunOnUiThread([&] { f(); });
  } else {
    std::optional<std::remove_cvref_t<R>> result;
    RunOnUiThread([&] { result.emplace(f()); });
    return std::move(*result);
  }
}

}  // namespace qzplat
