#pragma once

#include <stdexcept>

namespace host
{
/** Anything that goes wrong in the host. Its text is one line, fit to be shown to the user. */
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
} // namespace host
