#pragma once
// A broken invariant inside the program (a seat, kind or card number out of range, an op list
// that runs past its end). These are bugs, never bad input: they fail loudly instead of reading
// or writing out of bounds.
#include <stdexcept>
#include <string>

namespace korvel {

class ProgramError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

[[noreturn]] void failProgram(const std::string& what);

}  // namespace korvel
