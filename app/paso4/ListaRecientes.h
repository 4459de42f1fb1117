#pragma once

#include <QString>
#include <QStringList>

class ListaReporte;

// The recent-files list of step 4 (ListView1) with its three buttons and column sort. The main window
// owns one; it keeps the sort direction for the life of the window.
class ListaRecientes {
public:
    explicit ListaRecientes(ListaReporte* ListView1);

    // Empties the list when `texto` is empty, sets up the five columns, then loads the entries.
    void PrepararListaRecientes(const QString& texto);
    // The column titles in the language in force.
    void AplicarTextosIdioma();
    // Fills the list from recientes.ini (compacted first), newest entry first with place 1.
    void CargarArchivosRecientes();
    // Appends a row: values[0] is the row's text, the rest its further columns in order.
    static void AddListViewLine(ListaReporte& lista, const QStringList& valores);

    // Removes the selected rows, and their entries in recientes.ini, after asking.
    void Command3_Click();
    // Opens the current row's file (a .txt or .csv file, or a folder) with the desktop; a missing one
    // offers to remove the selected rows.
    void Command4_Click();
    // Clears the list and deletes recientes.ini, after asking.
    void Command5_Click();
    // Sorts by the clicked column (0-based): descending first, then each click turns the direction.
    void ListView1_ColumnClick(int columna);

private:
    ListaReporte* m_lista;
    bool m_ordenAscendente = false; // the direction flag: true means the next click sorts ascending
};
