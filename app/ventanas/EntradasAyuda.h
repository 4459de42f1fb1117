#pragma once

class QWidget;

// What the main window's Help menu calls.

// mnuacerca: the About box, modal.
void MostrarAcercaDe(QWidget* parent);
// mnuLicencia and the About box: licencia.txt of the program folder with its associated program;
// a missing file or one nothing opens is ignored.
void AbrirLicencia();
// mnuAct: the update check; the dialog stays out of sight until the server answers.
void VerificarActualizacion(QWidget* parent);
// mnututo: the tutorials window when util/tutoriales.ini is there, else a message.
void MostrarTutoriales(QWidget* parent);
// Whether the tutorials list exists (the look-up mnututo makes before opening the window).
bool ExistenTutoriales();
