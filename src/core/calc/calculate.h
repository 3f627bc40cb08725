#pragma once

#include <functional>

// The busy cursor while a calculation runs: the desktop program installs its cursor service;
// without one (the command-line program, tests) nothing is shown.
using BusyCursorHook = std::function<void(bool busy)>;
BusyCursorHook SetBusyCursorHook(BusyCursorHook hook);
