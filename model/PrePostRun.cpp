/*
 * Runs pre on construction and post on destruction; a false result is only logged, so post runs
 * even after pre failed.
 */
#include "model/PrePostRun.h"

#include "vtl/Log.h"

PrePostRun::PrePostRun(Function pre, Function post) : post_(post) {
    if (pre && !pre()) VTL_LOG(vtl::kLogNotice) << "Warning!!! Prerun function returns false ";
}

PrePostRun::~PrePostRun() {
    if (post_ && !post_()) VTL_LOG(vtl::kLogNotice) << "Warning!!! Postrun function returns false ";
}
