#pragma once

#include <cstdint>

// What step 2 asks of step 1 and the little it changes there: the counts, never step 1's controls. The
// field names are the job state's.
class CamposPaso1 {
public:
    // The counts as their boxes read them: 0 while a box holds no number.
    virtual int32_t conteoCabezas() const = 0;
    virtual int32_t conteoPaginas() const = 0;
    // The job comes from an existing project file.
    virtual bool existente() const = 0;
    // Back to a new job (a cleared head list starts over).
    virtual void ElegirNuevo() = 0;
    // The copies field may be added again.
    virtual void HabilitarAgregarEspecial() = 0;

protected:
    ~CamposPaso1() = default;
};
