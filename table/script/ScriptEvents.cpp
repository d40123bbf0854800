/*
 * Defines the event type that a finished script posts.
 */
#include "table/script/ScriptEvents.h"

wxDEFINE_EVENT(EVT_SCRIPT_FINISHED, wxCommandEvent);
