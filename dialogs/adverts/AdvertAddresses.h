#pragma once
#include <string>

// The addresses the advertising windows open, on sites set in the host's
// configuration; empty (logged) while the site is not set.

// The click-through page of the advertisement.
std::wstring advertClickAddress(int advertId);
// The movie player's download page of its maker.
std::wstring playerDownloadAddress();
