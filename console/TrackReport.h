#pragma once
#include <cstdint>
#include <string>

#include "console/LatencyProbe.h"

// Who and what the report is about.
struct TrackHeading {
    bool hasUser = false;  // the host has a user model and the user is logged in
    std::string nickname;
    bool connected = false;
    std::string subject;  // the host's description of the connection
};

// The tracking report of the archived probes: heading, a row per probe in
// sequence order and the statistics, lines ended by line feeds. Empty when
// no probe was archived. offset and error (ms) count when adjusted.
std::string buildTrackReport(const ProbeArchive& archive, bool adjusted, int64_t offset, int32_t error,
                             const TrackHeading& heading);

// A time of the report: UTC "HH:MM:SS.mmm".
std::string formatTrackTime(vtl::Time time);
