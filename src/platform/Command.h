#pragma once
// A command is what the user sets off: a menu entry, a button, a key, a
// double click. Each one is connected through Command(), so whatever it
// throws ends in the standard error report instead of unwinding through
// Qt's signal and event delivery (where an exception is undefined
// behaviour); the program goes on with the state the command reached.
// TApplication::notify catches only what escapes this rule.

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Runs the command; an exception it throws is shown in the standard error
// report.
void RunReportingErrors(const std::function<void()>& command);

// The standard error report for the exception being handled.
void ReportCurrentException();

namespace CommandDetail {

template <class TCommand, class TArgs, std::size_t... I>
constexpr bool TakesLeading(std::index_sequence<I...>) {
  return std::is_invocable_v<const TCommand&, std::tuple_element_t<I, TArgs>...>;
}

template <class TCommand, class TArgs, std::size_t... I>
void CallWith(const TCommand& command, const TArgs& args, std::index_sequence<I...>) {
  std::invoke(command, std::get<I>(args)...);
}

// Calls the command with as many of the leading arguments as it takes, as
// Qt calls a slot that takes fewer arguments than its signal.
template <std::size_t N, class TCommand, class TArgs>
void CallWithLeading(const TCommand& command, const TArgs& args) {
  if constexpr (TakesLeading<TCommand, TArgs>(std::make_index_sequence<N>{})) {
    CallWith(command, args, std::make_index_sequence<N>{});
  } else {
    static_assert(N > 0, "a command takes its signal's leading arguments");
    if constexpr (N > 0) CallWithLeading<N - 1>(command, args);
  }
}

}  // namespace CommandDetail

// A slot (or callback) that runs `command` through RunReportingErrors. The
// command takes the signal's leading arguments, as a slot would.
template <class TCommand>
auto Command(TCommand command) {
  return [command = std::move(command)](const auto&... args) {
    RunReportingErrors(
        [&] { CommandDetail::CallWithLeading<sizeof...(args)>(command, std::forward_as_tuple(args...)); });
  };
}

// A member function of `receiver` as such a slot.
template <class TReceiver, class... TArgs>
auto Command(TReceiver* receiver, void (TReceiver::*method)(TArgs...)) {
  return Command([receiver, method](TArgs... args) { (receiver->*method)(args...); });
}
