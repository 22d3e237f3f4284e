#pragma once
// The sound of a refused key. Tests replace the sound to count it.

#include <functional>

namespace toolkit {

void Beep();

using BeepSound = std::function<void()>;

// Makes Beep() call `sound` instead of the platform's beep (an empty one restores it).
// Returns the sound that was in place.
BeepSound ReplaceBeep(BeepSound sound);

}  // namespace toolkit
