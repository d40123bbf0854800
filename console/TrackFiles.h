#pragma once
#include <string>

// The files of the tracking log: the host writes the channel's records to
// "track_" + name + ".log" in its log folder; the module copies that file to
// the desktop as "track_" + name + ".txt".

// "track_" and the user's name made safe (vtl::safeFileName), the name the
// host gives its file too.
std::string trackFileStem(const std::string& userName);

// The desktop folder (made when missing); false when there is none: under an
// empty or relative HOME, or when the toolkit answers no absolute path or the
// root folder.
bool findDesktopFolder(std::string& folder);

// Copies the log file `source` into `folder` as stem + ".txt". A regular
// file at that name is replaced; anything else there (a link, a FIFO, a
// folder) is left alone and the next free recover name is taken. The source
// is read only when it is a regular file, never through a link. `target`
// names the file written; false (logged) when no copy was made.
bool copyTrackLog(const std::string& source, const std::string& folder, const std::string& stem,
                  std::string& target);
