#pragma once

#include <QString>

// Main-window procedures that no menu or button reaches; kept working for whoever wires them up.

// Opens a new mail to the maker's contact address (section "Contacto", key "Correo" of config.ini).
void EnviarComentario();
// The sample tutorials on the maker's site (section "Contacto", key "SitioTutoriales").
void AbrirEjemploNumerico1();
void AbrirEjemploNumerico2();
void AbrirEjemploNumerico3();
void AbrirEjemploNumerico4();
void AbrirEjemploTexto1();
// "-" multiplies the zoom factor by 1.25, "+" divides it; any other caption leaves it.
void CambiarZoom(float& mZoom, const QString& caption);

// The two settings the procedures read.
QString CorreoContacto();
QString SitioTutoriales();
