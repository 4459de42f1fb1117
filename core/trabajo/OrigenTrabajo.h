#pragma once

// Where step 1 takes the job from: neither until one is chosen, a new job, or an existing project file.
enum class OrigenTrabajo { Ninguno, Nuevo, Existente };
