#pragma once
#include <string>

// The tournament result movie's address: its file in the module's folder,
// or, where the folder lacks it, its place on the service's web site. False
// when the host has no resources for the module.
bool tourResultMovieAddress(std::wstring& address);
