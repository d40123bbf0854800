/*
 * Wraps a function name and its text arguments in a FlashCall that lives only for the call.
 */
#include "table/bridge/MovieCall.h"

#include "vtl/FlashContainer.h"

void callMovie(vtl::IFlashContainer* movie, const std::wstring& function,
               std::vector<std::wstring> arguments) {
    if (!movie) return;
    vtl::FlashCall call;
    call.name = function;
    call.arguments = std::move(arguments);
    movie->CallFunction(&call);
}
