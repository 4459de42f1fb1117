/*
 * Holds the built-in Spanish and English texts for message keys and looks one up by key and
 * language. The table is a constexpr array of UTF-16 literals scanned from front to back, so the
 * first row with a key is the one used. A null text marks a language with no built-in text for
 * that key. The lookup then gives nothing, exactly as for an unknown key, and Mensaje falls back
 * to what the language file gave.
 */
#include "core/base/MensajesIntegrados.h"

#include <array>

namespace {

// One table row: the key and its two texts, each a pointer to a static UTF-16 literal, so the
// table needs no construction at start-up and the pointers stay valid for the whole run.
struct Entrada {
    // Compared exactly, case included, with the caller's key: "msg004" matches no row.
    const char16_t* clave;
    // Null for the keys from Msg069 to Msg089, which have only an English text; in Spanish such a
    // key gives no built-in text.
    const char16_t* espanol;
    // Set in every row of the table, so a key that is present always has an English text.
    const char16_t* ingles;
};

// The texts are kept exactly as the program has always shown them.
constexpr std::array kTabla = {
    Entrada{u"Msg004",
            u"Usted está por generar una plantilla de mas de 10000 números, esta operación podría demorar varios "
            u"minutos dependiendo de la velocidad de su PC. Tenga en cuenta que no podrá detener el proceso. ¿Desea "
            u"continuar de todas maneras?",
            u"You are about to to generate a group of but of 10000 numbers, this operation could delay several minutes "
            u"depending on the speed of its PC. Consider that will not be able to stop the process. It wishes to "
            u"continue of all ways?"},
    Entrada{u"Msg007", u"La plantilla se ha generado con éxito en", u"The group has been generated successfully in"},
    Entrada{u"Msg008", u"¿Desea cerrar el programa? ", u"¿It wishes to close the program? "},
    Entrada{u"Msg009", u"Falló en el intento de crear el archivo de configuración",
            u"It failed in the attempt to create the configuration file"},
    Entrada{u"Msg010", u"Falló en el intento de guardar el archivo verifique que la ruta sea válida!",
            u"It failed in the attempt to keep the file verifies that the route is valid!"},
    Entrada{u"Msg011", u"El archivo", u"The file"},
    Entrada{u"Msg012", u"ya existe. ¿Desea sobreescribirlo?", u"it already exists. It wishes to sobrewrite it?"},
    Entrada{u"Msg013", u"generando plantilla...", u"generating template..."},
    Entrada{u"Msg014", u"listo...", u"ready..."},
    Entrada{u"Msg015", u"guardando archivo de configuración en", u"recording configuration file in"},
    Entrada{u"Msg048", u"Version 1.0.11", u"Version 1.0.11"},
    Entrada{u"Msg049", u"Acerca de...", u"Acerca de..."},
    Entrada{u"Msg062", u"Archivos de fusión ", u"Files of fusion "},
    Entrada{u"Msg063", u"Seleccione el archivo destino ", u"Select to the file destiny "},
    Entrada{u"Msg064",
            u"¡Atención, existen diferentes cantidades de dígitos asignadas en los cabezales! algunos tienen ",
            u"Attention, exists different amounts from digits assigned in the mall pillows! some have "},
    Entrada{u"Msg065", u" cifras y otros ", u" numbers and others "},
    Entrada{u"Msg066", u" ¡Tenga en cuenta esto al momento de imprimir! ", u" Consider this at the time of printing! "},
    Entrada{u"Msg068", u"El archivo no contiene una extensión válida, debe ser",
            u"El archivo no contiene una extensión válida, debe ser"},
    Entrada{u"Msg069", nullptr, u"Damaged configuration file. The system will be closed"},
    Entrada{u"Msg070", nullptr,
            u"Some mall pillows have values assigned when generating a new Series these values will be replaced. It "
            u"wishes to continue of all ways?"},
    Entrada{u"Msg071", nullptr,
            u"This safe one to want to eliminate el/los selected elements of the list of recent files?"},
    Entrada{u"Msg072", nullptr, u"The file is not or was removed. It wishes to remove it of the list?"},
    Entrada{u"Msg073", nullptr, u"This safe one to want to eliminate all the elements of the list of recent archives?"},
    Entrada{u"Msg074", nullptr, u"Damaged configuration file. The system will be closed"},
    Entrada{u"Msg075", nullptr,
            u"Was not tutorial information. For more information it póngase in contact with his supplier."},
    Entrada{u"Msg076", nullptr,
            u"The program does not accept keyboard methods been brief. Utilize the button ' Copy' after making the "
            u"wished selection."},
    Entrada{u"Msg078", nullptr,
            u"MPORTANT, the existing parametros were loaded of a file, if it modifies the amount of heads, will have "
            u"to consider the last printed values. It is advisable if this safe one not to leave the amount of heads "
            u"as it were, to advance and to take note from the last value and soon return back and modifíquelo. It "
            u"wishes to return to the amount of pages according to indicates the loaded file?"},
    Entrada{u"Msg080", nullptr,
            u"MPORTANT, the existing parametros were loaded of a file, if it modifies the amount of pages, will have "
            u"to consider the last printed values. It is advisable if this safe one not to leave the amount of pages "
            u"as it were, to advance and to take note from the last value and soon return back and modifíquelo. It "
            u"wishes to return to the amount of pages according to indicates the loaded file?"},
    Entrada{u"Msg085", nullptr,
            u"It is not possible to be changed of Way when the mall pillows have assigned values. If it wishes at the "
            u"moment to generate a group of another type to the selected one it will have first to press the button To "
            u"clean that it is underneath the list to clear the assigned values of the mall pillows"},
    Entrada{u"Msg086", nullptr,
            u"All the values assigned to lsa heads will be lost. It wishes to continue of all ways?"},
    Entrada{u"Msg089", nullptr, u"The name of this field cannot be changed"},
    Entrada{u"Msg090", u"No se pudieron generar todos los registros: ", u"Not all records could be generated: "},
    Entrada{u"Msg091", u"El archivo de configuraci\u00F3n no puede guardar todos los caracteres del texto",
            u"The configuration file cannot keep every character of the text"},
    Entrada{u"Msg092", u"La plantilla sin Unicode no puede guardar todos los caracteres del texto",
            u"The template without Unicode cannot keep every character of the text"},
    Entrada{u"Msg093",
            u"Para conservarlos, guarde la plantilla como .txt con la opci\u00F3n 'Guardar plantilla como Unicode "
            u"(para XP)'.",
            u"To keep them, save the template as .txt with the option 'Save template as Unicode (for XP)'."},
    Entrada{u"Msg094", u"Esos caracteres se guardar\u00E1n como \"?\". \u00BFDesea continuar de todas maneras?",
            u"Those characters will be saved as \"?\". Do you want to continue anyway?"},
    Entrada{u"Msg095", u"Ya se est\u00E1 ejecutando una instancia de este programa en este sistema.",
            u"An instance of this program is already running on this system."},
    Entrada{u"Msg096",
            u"Vuelva a la ventana de Orvelle que ya est\u00E1 abierta (puede estar minimizada o en otro escritorio). "
            u"Si no responde, ci\u00E9rrela desde el monitor del sistema de su escritorio.",
            u"Go back to the Orvelle window that is already open (it may be minimised or on another desktop). If it "
            u"does not respond, close it from the system monitor of your desktop."},
    Entrada{u"Msg098", u"Los archivos del trabajo se guardaron, pero no se pudieron guardar estos ajustes:",
            u"The job's files were saved, but these settings could not be kept:"},
    Entrada{u"Msg099", u"la lista de archivos recientes", u"the list of recent files"},
    Entrada{u"Msg100", u"el destino de la plantilla", u"the template destination"},
    Entrada{u"Msg101", u"la opción Guardar archivo de configuración", u"the option Save configuration file"},
    Entrada{u"Msg102", u"la opción Guardar plantilla como Unicode", u"the option Save template as Unicode"},
    Entrada{u"Msg103",
            u"¡Atención, algunos números tienen más cifras que la cantidad asignada (%1)! Se escribirán sin sus "
            u"primeras cifras: por ejemplo, %2 se escribirá como %3. ¡Tenga en cuenta esto al momento de imprimir!",
            u"Attention, some numbers have more digits than the digit count assigned (%1)! They will be written "
            u"without their first digits: for example, %2 will be written as %3. Keep this in mind when printing!"},
    Entrada{u"Msg104", u"No se pudo abrir el archivo: el escritorio no tiene un programa que lo abra.",
            u"The file could not be opened: the desktop has no program to open it."},
    Entrada{u"Msg105", u"Existe, pero es una FIFO (tubería con nombre) y no un archivo.",
            u"It exists, but it is a FIFO (named pipe), not a file."},
    Entrada{u"Msg106", u"Existe, pero es un dispositivo y no un archivo.",
            u"It exists, but it is a device, not a file."},
    Entrada{u"Msg107",
            u"Existe, pero no es una plantilla (un archivo .txt o .csv), así que no se abre desde esta lista.",
            u"It exists, but it is not a template (a .txt or .csv file), so it is not opened from this list."},
    Entrada{u"Msg108", u"No se pudo abrir la carpeta: el escritorio no tiene un programa que la abra.",
            u"The folder could not be opened: the desktop has no program to open it."},
    Entrada{u"Msg109", u"Es una carpeta y no un archivo. Elija otro nombre para el archivo de destino.",
            u"It is a folder, not a file. Choose another name for the destination file."},
    Entrada{u"Msg110",
            u"No se pudo guardar el archivo: el disco (o la cuota de espacio del usuario) está lleno. Libere espacio "
            u"o elija otra carpeta y vuelva a intentarlo.",
            u"The file could not be saved: the disk (or the user's disk quota) is full. Free some space or choose "
            u"another folder and try again."},
    Entrada{u"Msg111",
            u"No se puede comprobar si el programa ya se está ejecutando, porque no se puede usar su carpeta de "
            u"bloqueo:",
            u"The program cannot tell whether it is already running, because its lock folder cannot be used:"},
    Entrada{u"Msg112", u"Existe, pero no es una carpeta (es un archivo o un enlace).",
            u"It exists, but it is not a folder (it is a file or a link)."},
    Entrada{u"Msg113", u"Es una carpeta de otro usuario.", u"It is another user's folder."},
    Entrada{u"Msg114", u"No se puede escribir en ella.", u"It cannot be written to."},
    Entrada{u"Msg115",
            u"Corríjala (debe ser una carpeta suya en la que pueda escribir) o bórrela, y vuelva a iniciar el "
            u"programa.",
            u"Fix it (it must be a folder of yours that you can write to) or delete it, and start the program "
            u"again."},
    Entrada{u"Msg120",
            u"El nombre del campo %1 tiene %2 caracteres y la lista admite %3: se usar\u00E1 cortado a %3 caracteres.",
            u"The name of field %1 has %2 characters and the list holds %3: it will be used cut to %3 characters."},
    Entrada{u"Msg121",
            u"El texto \"%1\" contiene el car\u00E1cter \"%2\", que en esta plantilla separa los campos: los campos "
            u"que le siguen quedar\u00E1n corridos. \u00BFDesea continuar de todas maneras?",
            u"The text \"%1\" holds the character \"%2\", which separates the fields in this template: the fields "
            u"after it will be shifted. Do you want to continue anyway?"},
    Entrada{u"Msg122",
            u"La tabla no admite la barra invertida (\\): separa los campos de la plantilla y las celdas del archivo "
            u"de configuraci\u00F3n.",
            u"The table does not take the backslash (\\): it separates the fields of the template and the cells of the "
            u"configuration file."},
    Entrada{u"Msg123",
            u"El texto pegado no cabe entero en esta casilla, que admite %1 caracteres: se cort\u00F3 y quedaron fuera "
            u"%2 caracteres.",
            u"The pasted text does not fit whole in this box, which holds %1 characters: it was cut and %2 characters "
            u"were left out."},
    Entrada{u"Msg130",
            u"No se puede escribir un número de %1 cifras: la cantidad de cifras es como máximo %2. Se conserva la "
            u"anterior.",
            u"A number of %1 digits cannot be written: the digit count is at most %2. The previous one is kept."},
    Entrada{u"Msg131",
            u"el cabezal \"%1\" llega a %2 en la página %3, fuera de los valores que se pueden escribir (de "
            u"-2147483648 a 2147483647).",
            u"head \"%1\" reaches %2 on page %3, outside the values that can be written (-2147483648 to "
            u"2147483647)."},
    Entrada{u"Msg132", u"el cabezal \"%1\" tiene %2 cifras; se pueden escribir como máximo %3.",
            u"head \"%1\" has %2 digits; at most %3 can be written."},
};

} // namespace

// A linear scan of the table, one comparison per row until a key matches. The result is a new
// QString holding the chosen language's text, or nullopt when the key is absent or has no text in
// that language.
std::optional<QString> MensajeIntegrado(const QString& clave, bool ingles) {
    for (const Entrada& e : kTabla) {
        // QStringView reads the null-terminated literal in place, so no QString is built for the
        // rows that do not match.
        if (clave == QStringView(e.clave)) {
            // Lenguaje passes true only under "vqzIng.ini"; every other language file takes the
            // Spanish column.
            const char16_t* texto = ingles ? e.ingles : e.espanol;
            // A null text ends the search at once: nothing further down the table is tried for the
            // same key.
            if (!texto) {
                return std::nullopt;
            }
            return QString::fromUtf16(texto);
        }
    }
    // No row has the key: "Msg050", for one, is not in the table, so the caller gets nullopt.
    return std::nullopt;
}
