#pragma once

// The toolkit ends the program with exit() when its X connection breaks, from
// the middle of the event loop: the destructors of every static then run
// under threads that still use them (the desktop bus's among them), which was
// seen to crash and to hang for good, holding the single-instance lock.
// Installed once the application exists, this ends the process at once
// instead, with status 1, as soon as the toolkit reports the broken
// connection. Other messages go to the handler that was installed before.
void endAtOnceWhenTheDisplayBreaks();
