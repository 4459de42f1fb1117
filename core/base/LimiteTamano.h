#pragma once

// A write past the file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, whose default ends the process: the job
// in memory is lost and a half-written temporary file stays. With the signal ignored the write fails with
// EFBIG, which the writers report as a failed save. A handler someone installed is left in place.
void IgnorarSenalLimiteTamano();
