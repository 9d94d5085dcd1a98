#pragma once
// A part of a window made the first time it is asked for, then kept for as
// long as its owner lives: a dialog, a pane's body. What the window does
// not show at start costs the start nothing.
//
//   TMadeOnFirstUse<TCarAboutDlg> FAbout{[this] { return new TCarAboutDlg(this); }};
//   ExecDialog(*FAbout);          // made here, the first time
//
// The part belongs to whoever the factory gives it to (a Qt parent).

#include <functional>
#include <utility>

template <class T>
class TMadeOnFirstUse {
 public:
  using TMake = std::function<T*()>;
  explicit TMadeOnFirstUse(TMake make) : FMake(std::move(make)) {}
  TMadeOnFirstUse(const TMadeOnFirstUse&) = delete;
  TMadeOnFirstUse& operator=(const TMadeOnFirstUse&) = delete;

  // The part, made now if it was not yet.
  T& operator*() { return *Get(); }
  T* operator->() { return Get(); }
  T* Get() {
    if (!FPart) FPart = FMake();
    return FPart;
  }
  // The part if it was made; nothing is made.
  T* IfMade() const { return FPart; }

 private:
  TMake FMake;
  T* FPart = nullptr;
};
