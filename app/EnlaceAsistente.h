#pragma once

class frmMain;

// The step 1 and step 2 procedures the wizard calls when it enters a step.

// Connects the editors' handlers to the window's controls; runs once while the window is built,
// before its stored design is read.
void ConectarEditores(frmMain& ventana);

// Fills the field list from the heads count (and the project file's names).
void LlenarListaCabezas(frmMain& ventana);
// Builds the head list and the heads of a new numeric job.
void CargarListaCabezales(frmMain& ventana);
// Loads the current head of the head list into the editors.
void lista2_Click(frmMain& ventana);
// Sizes the dynamic-text table from the counts and builds its heads.
void cmdSet_Click(frmMain& ventana);
