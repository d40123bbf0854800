/*
 * Reads field 1 as a signed 16-bit code, so 0xFFFF becomes -1.
 */
#include "model/Rejection.h"

#include "model/FieldReader.h"

int32_t rejectedActionCode(const vtl::Message& message) {
    return toErrorCode(FieldReader(message, "rejection").int16(1));
}
