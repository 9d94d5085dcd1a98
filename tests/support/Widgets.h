#pragma once
// Finds a window's parts by their object names, as tests and screen readers
// know them.

#include <QObject>
#include <stdexcept>
#include <string>

// The child of that type and name; a missing one fails the test.
template <class T>
T* Child(const QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QLatin1String(name));
  if (child == nullptr) throw std::logic_error(std::string("no child named ") + name);
  return child;
}

// The one child of that type.
template <class T>
T* Child(const QObject* parent) {
  T* child = parent->findChild<T*>();
  if (child == nullptr) throw std::logic_error("no child of the type asked for");
  return child;
}
