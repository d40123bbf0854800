/*
 * Makes the toolkit's own default log target write to stderr.
 */
#include "QuietTraits.h"

#include <wx/log.h>

namespace devhost {

wxLog* QuietTraits::CreateLogTarget() { return new wxLogStderr; }

}  // namespace devhost
