#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

// Work done as an ordinary account, for what the owner's permissions decide (root ignores them): in a child
// process, as the test's own account when it is not root, else as nobody (65534), with HOME and
// XDG_CONFIG_HOME in `casa`, which is made that account's. `antes` runs in the child before it leaves root, for
// files of another account. Returns the work's result, or -1 when the child could not run it.
int ComoUsuarioComun(const QString& casa, const std::function<int()>& trabajo, const std::function<void()>& antes = {});
// The account the work runs as.
uid_t UsuarioComun();
