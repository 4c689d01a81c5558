#include "AviFormatError.h"

#include <stdexcept>

void ThrowCannotOpenAvi()
{
    throw std::runtime_error("Cannot open AVI");
}
