<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddKeyDialog</name>
    <message>
        <source>Add a key</source>
        <translation>Agregar clave</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A section l2.ini lacks is added at its end. A key the section already holds is shown instead of added twice.</source>
        <translation>Una sección que l2.ini no tiene se agrega al final del archivo. Una clave que la sección ya tiene se muestra en lugar de agregarse dos veces.</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Sección:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>A section needs a name without “[” or “]”.</source>
        <translation>La sección necesita un nombre sin «[» ni «]».</translation>
    </message>
    <message>
        <source>A key needs a name without “=”, “[”, “]” or “;”.</source>
        <translation>La clave necesita un nombre sin «=», «[», «]» ni «;».</translation>
    </message>
    <message>
        <source>%1 is a setting of the main window: set it there.</source>
        <translation>%1 es una opción de la ventana principal: cámbiala allí.</translation>
    </message>
    <message>
        <source>A value must be one line.</source>
        <translation>El valor debe ocupar una sola línea.</translation>
    </message>
</context>
<context>
    <name>AllSettings</name>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>AllSettingsWindow</name>
    <message>
        <source>All settings of l2.ini</source>
        <translation>Toda la configuración de l2.ini</translation>
    </message>
    <message>
        <source>Find a setting by section, key, value or description</source>
        <translation>Buscar por sección, clave, valor o descripción</translation>
    </message>
    <message>
        <source>Enter or F2 edits the value, Enter confirms, Escape cancels, Ctrl+F finds. Changes are saved with &quot;Save and encode&quot; in the main window.</source>
        <translation>Enter o F2 edita el valor, Enter confirma, Escape cancela, Ctrl+F busca. Los cambios se guardan con «Guardar y codificar» en la ventana principal.</translation>
    </message>
    <message>
        <source>Put back the file&apos;s value</source>
        <translation>Restaurar valor del archivo</translation>
    </message>
    <message>
        <source>Add a line</source>
        <translation>Agregar línea</translation>
    </message>
    <message>
        <source>Remove the line</source>
        <translation>Quitar línea</translation>
    </message>
    <message>
        <source>Nothing is loaded yet: click “1. Choose the game folder...” in the main window and choose the game&apos;s folder. Its settings then show here.</source>
        <translation>Todavía no se cargó nada: haz clic en «1. Elige la carpeta del juego...» en la ventana principal y elige la carpeta del juego. Luego, la configuración del juego aparecerá aquí.</translation>
    </message>
    <message>
        <source>Add a key...</source>
        <translation>Agregar clave...</translation>
    </message>
    <message>
        <source>Paste settings...</source>
        <translation>Pegar opciones...</translation>
    </message>
</context>
<context>
    <name>ChangeList</name>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>(not in the file)</source>
        <translation>(no está en el archivo)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One line of the list of changes a save will make: the setting&apos;s caption, its value in the file and the value the save writes.</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Cambios al guardar:</translation>
    </message>
    <message>
        <source>%1 / %2: %3 → %4</source>
        <extracomment>One line of the list of changes a save will make, for a key the main window does not show: its section, its key, its value in the file and the value the save writes.</extracomment>
        <translation>%1 / %2: %3 → %4</translation>
    </message>
</context>
<context>
    <name>CodecProgress</name>
    <message>
        <source>%1 %2…</source>
        <extracomment>%1 names the codec, %2 what it does now (&quot;decodes the settings&quot;)</extracomment>
        <translation>%1 %2…</translation>
    </message>
    <message>
        <source>Runs through wine; its first start can take a minute.</source>
        <translation>Se ejecuta con wine; su primer arranque puede tardar un minuto.</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Detener (Esc)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Choose the Lineage II folder</source>
        <translation>Elige la carpeta de Lineage II</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>It is the 3 digits at the end of the file&apos;s first line: your game&apos;s file has %1.</source>
        <translation>Son los 3 dígitos al final de la primera línea del archivo: el archivo de tu juego tiene %1.</translation>
    </message>
    <message>
        <source>It is the 3 digits the file&apos;s first line will end with.</source>
        <translation>Son los 3 dígitos con los que terminará la primera línea del archivo.</translation>
    </message>
    <message>
        <source>Enter the format number</source>
        <translation>Escribe el número de formato</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, not encoded, and is saved as plain text: no format number is needed. Save these changes?</source>
        <translation>El archivo de configuración del juego es texto plano, sin codificar, y se guardará como texto plano: no se necesita el número de formato. ¿Guardar estos cambios?</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>%1.%2</source>
        <comment>seconds with one decimal: whole seconds, tenths</comment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>the built-in codec</source>
        <translation>el codificador integrado</translation>
    </message>
    <message>
        <source>put %1 into Quellmark&apos;s work folder (%2)</source>
        <translation>pon %1 en la carpeta de trabajo de Quellmark (%2)</translation>
    </message>
    <message>
        <source>your server&apos;s %1</source>
        <translation>el %1 de tu servidor</translation>
    </message>
    <message>
        <source>the %1 that fits your game</source>
        <translation>el %1 que corresponde a tu juego</translation>
    </message>
    <message>
        <source>the %1 you loaded the settings with</source>
        <translation>el %1 con el que cargaste la configuración</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not changed.</source>
        <translation>El archivo de configuración del juego no se modificó.</translation>
    </message>
    <message>
        <source>The game&apos;s settings from the folder %1 were not loaded.</source>
        <translation>No se cargó la configuración del juego de la carpeta %1.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>La configuración no se guardó.</translation>
    </message>
    <message>
        <source>The codec tool %1 is not in Quellmark&apos;s work folder:
%2

Put %1 into this folder and try again.</source>
        <translation>La herramienta de codificación %1 no está en la carpeta de trabajo de Quellmark:
%2

Pon %1 en esa carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to create.</source>
        <translation>%1 no se inició: no se indicó ningún archivo para que lo cree.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1 before starting %2. Remove it yourself and try again.</source>
        <translation>No se pudo borrar el archivo antiguo %1 antes de iniciar %2. Bórralo tú mismo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 was stopped at your request; what it had written was removed.</source>
        <translation>%1 se detuvo a tu pedido; se borró lo que había escrito.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped. Run it yourself in the folder
%3
to see what keeps it from working, and try again.</source>
        <translation>%1 no terminó en %2 s y se detuvo. Ejecútalo tú mismo en la carpeta
%3
para ver qué le impide funcionar, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not start %1 (%2). Check that it is a working program and that the folder
%3
exists, and try again.</source>
        <translation>No se pudo iniciar %1 (%2). Comprueba que sea un programa que funcione y que la carpeta
%3
exista, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 crashed before finishing its work. Check that it is a working codec tool, and try again.</source>
        <translation>%1 se cerró inesperadamente antes de terminar su trabajo. Comprueba que sea una herramienta de codificación que funcione y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not run the codec tool: internal error. Try again.</source>
        <translation>No se pudo ejecutar la herramienta de codificación: error interno. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit Windows program. It ended through wine (exit code %2) but did not create the file %3: wine on this system seems unable to run 32-bit programs. Install the 32-bit part of wine; on Debian and Ubuntu the commands are
%4
Then try again.</source>
        <translation>%1 es un programa de Windows de 32 bits. Terminó a través de wine (código de salida %2), pero no creó el archivo %3: parece que el wine de este sistema no puede ejecutar programas de 32 bits. Instala la parte de 32 bits de wine; en Debian y Ubuntu los comandos son
%4
Luego vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but did not create the file %3. Check that it is the right tool for this file, and try again.</source>
        <translation>%1 terminó (código de salida %2), pero no creó el archivo %3. Comprueba que sea la herramienta adecuada para este archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is empty. Check that it is the right tool for this file, and try again.</source>
        <translation>%1 terminó (código de salida %2), pero el archivo %3 está vacío. Comprueba que sea la herramienta adecuada para este archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 reported an error (exit code %2), so what it wrote is not used.</source>
        <translation>%1 informó de un error (código de salida %2), así que no se usa lo que escribió.</translation>
    </message>
    <message>
        <source>The last lines %1 printed:
%2</source>
        <translation>Las últimas líneas que mostró %1:
%2</translation>
    </message>
    <message>
        <source>%1 is a Windows program. Running it on this system takes wine, which was not found (it is looked for in the folders listed in PATH). Install wine and try again.</source>
        <translation>%1 es un programa de Windows. Para ejecutarlo en este sistema hace falta wine, que no se encontró (se busca en las carpetas de PATH). Instala wine y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file %1 in the folder
%2
cannot be run: it is not a Windows program and it is not marked as executable. Put the real %1 into this folder and try again.</source>
        <translation>El archivo %1 de la carpeta
%2
no se puede ejecutar: no es un programa de Windows ni está marcado como ejecutable. Pon el %1 verdadero en esa carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The built-in codec was stopped at your request; what it had written was removed.</source>
        <translation>El codificador integrado se detuvo a tu pedido; se borró lo que había escrito.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to read or create.</source>
        <translation>%1 no se inició: no se indicó ningún archivo para que lo lea o lo cree.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1. Remove it yourself and try again.</source>
        <translation>No se pudo borrar el archivo antiguo %1. Bórralo tú mismo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not read the file %1. Check that no other program is holding it, and try again.</source>
        <translation>No se pudo leer el archivo %1. Comprueba que ningún otro programa lo tenga abierto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not write the file %1. Check that Quellmark&apos;s work folder is writable and the disk has free space, and try again.</source>
        <translation>No se pudo escribir el archivo %1. Comprueba que se pueda escribir en la carpeta de trabajo de Quellmark y que quede espacio en el disco, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 could not do its work: internal error. Try again.</source>
        <translation>%1 no pudo hacer su trabajo: error interno. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file %1 is too short to be an encoded settings file: it is cut off, or it is not the game&apos;s settings file.</source>
        <translation>El archivo %1 es demasiado corto para ser un archivo de configuración codificado: está cortado o no es el archivo de configuración del juego.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: after its header it does not hold a whole number of 128-byte blocks.</source>
        <translation>El archivo %1 está cortado o dañado: después de la cabecera no tiene un número entero de bloques de 128 bytes.</translation>
    </message>
    <message>
        <source>The file %1 is encoded with a key %2 does not know: some servers encode their files that way.</source>
        <translation>El archivo %1 está codificado con una clave que %2 no conoce: algunos servidores codifican así sus archivos.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the settings size written in it is too large for the game&apos;s settings file.</source>
        <translation>El archivo %1 está dañado: el tamaño de la configuración que indica es demasiado grande para el archivo de configuración del juego.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: its compressed settings end too early.</source>
        <translation>El archivo %1 está cortado o dañado: su configuración comprimida termina antes de tiempo.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its compressed settings are longer than the file itself says.</source>
        <translation>El archivo %1 está dañado: su configuración comprimida es más larga de lo que dice el propio archivo.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its settings cannot be unpacked.</source>
        <translation>El archivo %1 está dañado: su configuración no se puede descomprimir.</translation>
    </message>
    <message>
        <source>The file %1 could not be decoded.</source>
        <translation>No se pudo decodificar el archivo %1.</translation>
    </message>
    <message>
        <source>%1 and load the settings again.</source>
        <translation>%1 y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>If the game starts with this file, it is encoded in a way %1 cannot handle: %2. If not, restore the file from the backup %3 or start the game so that it writes the file again. Then load the settings again.</source>
        <translation>Si el juego arranca con este archivo, está codificado de una forma que %1 no sabe leer: %2. Si no, restaura el archivo desde la copia de seguridad %3 o arranca el juego para que vuelva a escribirlo. Luego vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>The file %1 is too large for the game&apos;s settings file.</source>
        <translation>El archivo %1 es demasiado grande para el archivo de configuración del juego.</translation>
    </message>
    <message>
        <source>The file %1 could not be encoded.</source>
        <translation>No se pudo codificar el archivo %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is encoded with the game&apos;s own key. %2 can read it but cannot encode it so that this game reads it: the private half of the game&apos;s key is not published. To save the settings, %3 and save again.</source>
        <translation>El archivo de configuración del juego %1 está codificado con la clave propia del juego. %2 puede leerlo, pero no codificarlo para que este juego lo lea: la mitad privada de la clave del juego no es pública. Para guardar la configuración, %3 y vuelve a guardar.</translation>
    </message>
    <message>
        <source>%1 cannot write the settings file so that your game reads it. %2 %3 and save again.</source>
        <translation>%1 no puede escribir el archivo de configuración de forma que tu juego lo lea. %2 %3 y vuelve a guardar.</translation>
    </message>
    <message>
        <source>is decoding the game&apos;s settings file</source>
        <translation>está decodificando el archivo de configuración del juego</translation>
    </message>
    <message>
        <source>is encoding the game&apos;s settings file</source>
        <translation>está codificando el archivo de configuración del juego</translation>
    </message>
    <message>
        <source>is checking the encoded file</source>
        <translation>está comprobando el archivo codificado</translation>
    </message>
    <message>
        <source>The folder %1 has no game settings file %2. Choose the folder the game is installed in (the one that holds the system folder), and load the settings again.</source>
        <translation>La carpeta %1 no tiene el archivo de configuración del juego %2. Elige la carpeta donde está instalado el juego (la que contiene la carpeta system) y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>The program is in the game folder %1, beside the game&apos;s settings file, so its working copy would be that very file. The game&apos;s file was not touched. Move the program (with %2, if you have it) to a folder of its own and load the settings again.</source>
        <translation>El programa está en la carpeta del juego %1, junto al archivo de configuración del juego, así que su copia de trabajo sería ese mismo archivo. No se tocó el archivo del juego. Mueve el programa (con %2, si lo tienes) a una carpeta propia y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>Could not remove the old working file %1. Check that Quellmark&apos;s work folder is writable, and load the settings again.</source>
        <translation>No se pudo borrar el archivo de trabajo antiguo %1. Comprueba que se pueda escribir en la carpeta de trabajo de Quellmark y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>Could not copy the game&apos;s settings file %1 into Quellmark&apos;s work folder %2. Check that the game&apos;s file is readable, that Quellmark&apos;s work folder is writable and that the disk has free space, and load the settings again.</source>
        <translation>No se pudo copiar el archivo de configuración del juego %1 a la carpeta de trabajo de Quellmark %2. Comprueba que se pueda leer el archivo del juego, que se pueda escribir en la carpeta de trabajo de Quellmark y que quede espacio en el disco, y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>Could not read the copy of the game&apos;s settings file %1. Check Quellmark&apos;s work folder and load the settings again.</source>
        <translation>No se pudo leer la copia del archivo de configuración del juego %1. Comprueba la carpeta de trabajo de Quellmark y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>%1 did not decode the settings file. %2</source>
        <translation>%1 no decodificó el archivo de configuración. %2</translation>
    </message>
    <message>
        <source>Check that %1 fits your version of the game, and load the settings again.</source>
        <translation>Comprueba que %1 corresponde a tu versión del juego y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>Could not read the decoded file %1. Check that no other program is holding it, and load the settings again.</source>
        <translation>No se pudo leer el archivo decodificado %1. Comprueba que ningún otro programa lo tenga abierto y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>The file %1 that %2 left does not look like decoded game settings: it has no section such as [Name]. Check that %2 fits your version of the game, and load the settings again.</source>
        <translation>El archivo %1 que dejó %2 no parece una configuración del juego decodificada: no tiene ninguna sección como [Nombre]. Comprueba que %2 corresponde a tu versión del juego y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>Loading stopped. The settings on screen and the game&apos;s file were not changed.</source>
        <translation>Carga detenida. La configuración en pantalla y el archivo del juego no se modificaron.</translation>
    </message>
    <message>
        <source>Load the game&apos;s settings first: click “1. Choose the game folder...” and choose the game&apos;s folder. There is nothing to save yet; the game&apos;s file was not changed.</source>
        <translation>Primero carga la configuración del juego: haz clic en «1. Elige la carpeta del juego...» y elige la carpeta del juego. Aún no hay nada que guardar; el archivo del juego no se modificó.</translation>
    </message>
    <message>
        <source>Saving stopped.</source>
        <translation>Guardado detenido.</translation>
    </message>
    <message>
        <source>%1 did not encode the settings file. %2</source>
        <translation>%1 no codificó el archivo de configuración. %2</translation>
    </message>
    <message>
        <source>The encoded file %1 could not be read or does not look like the game&apos;s settings file, so the game&apos;s file was not changed. Check %2 and save again.</source>
        <translation>No se pudo leer el archivo codificado %1, o no parece el archivo de configuración del juego, así que el archivo del juego no se modificó. Comprueba %2 y vuelve a guardar.</translation>
    </message>
    <message>
        <source>%1 did not encode the whole file: decoded back, it differs from what was written. Check that the disk has free space, and save again.</source>
        <translation>%1 no codificó el archivo entero: al decodificarlo de nuevo no coincide con lo que se escribió. Comprueba que queda espacio en el disco y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Configuración guardada en %1</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there, so the new settings were not written anywhere. Load the game&apos;s settings again and save again.</source>
        <translation>El archivo de configuración del juego %1 ya no está, así que la nueva configuración no se escribió en ninguna parte. Vuelve a cargar la configuración del juego y vuelve a guardar.</translation>
    </message>
    <message>
        <source>%1 is now a folder or something else, not a file, so the new settings were not written. Check the game folder and load the settings again.</source>
        <translation>%1 ahora es una carpeta u otra cosa, no un archivo, así que la nueva configuración no se escribió. Comprueba la carpeta del juego y vuelve a cargar la configuración.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is read-only, so it was not changed. Allow writing to it (clear its “read-only” attribute) and save again.</source>
        <translation>El archivo de configuración del juego %1 es de solo lectura, así que no se modificó. Permite escribir en él (quita el atributo «solo lectura») y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Windows does not allow writing to the game&apos;s settings file %1, so it was not changed. Allow writing to it (for example, run Quellmark as administrator) and save again.</source>
        <translation>Windows no permite escribir en el archivo de configuración del juego %1, así que no se modificó. Permite escribir en él (por ejemplo, ejecuta Quellmark como administrador) y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The backup %1 is open in another program, so the game&apos;s settings file was not changed. Close that program and save again.</source>
        <translation>La copia de seguridad %1 está abierta en otro programa, así que el archivo de configuración del juego no se modificó. Cierra ese programa y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Could not write the backup %1, so the game&apos;s settings file was not changed. Check that the folder %2 is writable and the disk has free space, and save again.</source>
        <translation>No se pudo escribir la copia de seguridad %1, así que el archivo de configuración del juego no se modificó. Comprueba que se pueda escribir en la carpeta %2 y que quede espacio en el disco, y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is open in another program (the game, for example), so it was not changed. Close that program and save again.</source>
        <translation>El archivo de configuración del juego %1 está abierto en otro programa (el juego, por ejemplo), así que no se modificó. Cierra ese programa y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Could not write the new settings file into the folder %1, so the game&apos;s file was not changed. Check that this folder is writable and the disk has free space, and save again.</source>
        <translation>No se pudo escribir el nuevo archivo de configuración en la carpeta %1, así que el archivo del juego no se modificó. Comprueba que se pueda escribir en esa carpeta y que quede espacio en el disco, y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Nothing has changed since the load, so there is nothing to save. The game&apos;s file is unchanged.</source>
        <translation>No cambiaste nada desde la carga, así que no hay nada que guardar. El archivo del juego no se modificó.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not restored.
%1
The file %2 is unchanged.</source>
        <translation>El archivo de configuración del juego no se restauró.
%1
El archivo %2 no se modificó.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is missing.</source>
        <translation>No se encuentra la copia guardada antes del último guardado, %1.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, cannot be read.</source>
        <translation>No se puede leer la copia guardada antes del último guardado, %1.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not an encoded game settings file.</source>
        <translation>La copia guardada antes del último guardado, %1, no es un archivo de configuración del juego codificado.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de configuración del juego %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there.</source>
        <translation>El archivo de configuración del juego %1 ya no está.</translation>
    </message>
    <message>
        <source>There is nothing to restore: no save has replaced the game&apos;s settings file since Quellmark started.</source>
        <translation>No hay nada que restaurar: ningún guardado reemplazó el archivo de configuración del juego desde que se abrió Quellmark.</translation>
    </message>
    <message>
        <source>Restored %1 as it was before the last save.</source>
        <translation>%1 se restauró tal como estaba antes del último guardado.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, but the file %1 written for it no longer reads as text: a value holds a control character. Remove it and save again.</source>
        <translation>El archivo de configuración del juego es texto plano, pero el archivo %1 escrito para él ya no se lee como texto: un valor tiene un carácter de control. Quítalo y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not the game&apos;s settings file as plain text.</source>
        <translation>La copia guardada antes del último guardado, %1, no es el archivo de configuración del juego en texto plano.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is not encoded: it does not start with the Lineage2Ver header. Check the format number and try again.</source>
        <translation>%1 terminó (código de salida %2), pero el archivo %3 no está codificado: no empieza con la cabecera Lineage2Ver. Comprueba el número de formato y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file %1 does not look like the game&apos;s encoded settings file: it does not start with the Lineage2Ver header and a format number.</source>
        <translation>El archivo %1 no parece el archivo de configuración codificado del juego: no empieza con la cabecera Lineage2Ver y un número de formato.</translation>
    </message>
    <message>
        <source>The file %1 has the format number %2; %3 knows format numbers %4.</source>
        <translation>El archivo %1 tiene el número de formato %2; %3 conoce los números de formato %4.</translation>
    </message>
    <message>
        <source>%1 knows only format numbers %2, not “%3”.</source>
        <translation>%1 solo conoce los números de formato %2, no «%3».</translation>
    </message>
    <message>
        <source>The format number “%1” will not do: it must have three digits, for example “413”. Type the number again.</source>
        <translation>El número de formato «%1» no es válido: debe tener tres dígitos, por ejemplo «413». Vuelve a escribir el número.</translation>
    </message>
    <message>
        <source>The format number “%1” is not supported by %2: it knows only format numbers %3 (your game&apos;s file has %4). Type a number from %5 to %6, or %7.</source>
        <translation>%2 no admite el número de formato «%1»: solo conoce los números de formato %3 (el archivo de tu juego tiene %4). Escribe un número del %5 al %6, o %7.</translation>
    </message>
    <message>
        <source>Check the format number and save again.</source>
        <translation>Comprueba el número de formato y vuelve a guardar.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Welcome to %1, which makes the Lineage II ini file easier to edit. It was written by Tervane. Its website is %2, and ideas and wishes are welcome at %3.</source>
        <translation>Bienvenido a %1, que facilita editar el archivo ini de Lineage II. Creado por Tervane. Su sitio web es %2; envía ideas y sugerencias a %3.</translation>
    </message>
</context>
<context>
    <name>KeyDescriptions</name>
    <message>
        <source>Memory the game keeps for zones already seen, in MB.</source>
        <translation>Memoria que el juego reserva para zonas ya vistas, en MB.</translation>
    </message>
    <message>
        <source>How far the land is drawn; less is faster.</source>
        <translation>Hasta dónde se dibuja el terreno; menos es más rápido.</translation>
    </message>
    <message>
        <source>Extra fine textures up close.</source>
        <translation>Texturas de detalle extra de cerca.</translation>
    </message>
    <message>
        <source>Texture quality of the land.</source>
        <translation>Calidad de las texturas del terreno.</translation>
    </message>
    <message>
        <source>Texture quality of weapons.</source>
        <translation>Calidad de las texturas de las armas.</translation>
    </message>
    <message>
        <source>Smoother texture filtering; slower on weak cards.</source>
        <translation>Filtrado de texturas más suave; más lento en tarjetas de video débiles.</translation>
    </message>
    <message>
        <source>Texture quality of characters.</source>
        <translation>Calidad de las texturas de los personajes.</translation>
    </message>
    <message>
        <source>Three frame buffers: smoother with enough video memory.</source>
        <translation>Tres búferes de imagen: más fluido con suficiente memoria de video.</translation>
    </message>
    <message>
        <source>Texture quality of buildings and objects.</source>
        <translation>Calidad de las texturas de edificios y objetos.</translation>
    </message>
    <message>
        <source>Texture quality of the map.</source>
        <translation>Calidad de las texturas del mapa.</translation>
    </message>
    <message>
        <source>Quality of the light maps.</source>
        <translation>Calidad de los mapas de luz.</translation>
    </message>
    <message>
        <source>Waits for the screen&apos;s refresh before each frame.</source>
        <translation>Espera la actualización de la pantalla antes de cada cuadro.</translation>
    </message>
    <message>
        <source>Negative: sharper distant textures; positive: blurrier, faster.</source>
        <translation>Negativo: texturas lejanas más nítidas; positivo: más borrosas, más rápido.</translation>
    </message>
    <message>
        <source>Starts the game in full screen.</source>
        <translation>Inicia el juego en pantalla completa.</translation>
    </message>
    <message>
        <source>Draws a frame around the game&apos;s window.</source>
        <translation>Dibuja un marco alrededor de la ventana del juego.</translation>
    </message>
    <message>
        <source>Address of the login server the client connects to.</source>
        <translation>Dirección del servidor de inicio de sesión al que se conecta el cliente.</translation>
    </message>
    <message>
        <source>Address of the login server (newer clients).</source>
        <translation>Dirección del servidor de inicio de sesión (clientes más nuevos).</translation>
    </message>
    <message>
        <source>Hardware transform and lighting; turn off under Wine if the game fails.</source>
        <translation>Transformación e iluminación por hardware; desactiva esta opción en Wine si el juego falla.</translation>
    </message>
    <message>
        <source>Hardware vertex shaders; turn off under Wine if the game fails.</source>
        <translation>Vertex shaders por hardware; desactiva esta opción en Wine si el juego falla.</translation>
    </message>
    <message>
        <source>Screen refresh rate in full screen, in Hz.</source>
        <translation>Frecuencia de actualización en pantalla completa, en Hz.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level: sharper textures at an angle.</source>
        <translation>Nivel de filtrado anisotrópico: texturas más nítidas en ángulo.</translation>
    </message>
    <message>
        <source>Less delay between the mouse and the picture.</source>
        <translation>Menos retraso entre el mouse y la imagen.</translation>
    </message>
    <message>
        <source>Loads textures ahead of time.</source>
        <translation>Carga las texturas por adelantado.</translation>
    </message>
    <message>
        <source>Which graphics card to use (-1: the default).</source>
        <translation>Qué tarjeta de video usar (-1: la predeterminada).</translation>
    </message>
    <message>
        <source>Uses DesiredRefreshRate instead of the desktop&apos;s rate.</source>
        <translation>Usa DesiredRefreshRate en lugar de la frecuencia del escritorio.</translation>
    </message>
    <message>
        <source>Cube-map reflections.</source>
        <translation>Reflejos con mapas cúbicos.</translation>
    </message>
    <message>
        <source>Highest pixel shader version used.</source>
        <translation>Versión más alta de pixel shader que se usa.</translation>
    </message>
    <message>
        <source>Highest vertex shader version used.</source>
        <translation>Versión más alta de vertex shader que se usa.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level of the OpenGL renderer.</source>
        <translation>Nivel de filtrado anisotrópico del renderizador OpenGL.</translation>
    </message>
    <message>
        <source>Less mouse delay with the OpenGL renderer.</source>
        <translation>Menos retraso del mouse con el renderizador OpenGL.</translation>
    </message>
    <message>
        <source>How many sounds play at once.</source>
        <translation>Cuántos sonidos suenan a la vez.</translation>
    </message>
    <message>
        <source>Music volume, 0 to 1.</source>
        <translation>Volumen de la música, de 0 a 1.</translation>
    </message>
    <message>
        <source>Sound effects volume, 0 to 1.</source>
        <translation>Volumen de los efectos de sonido, de 0 a 1.</translation>
    </message>
    <message>
        <source>Ambient sound volume, 0 to 1.</source>
        <translation>Volumen del sonido ambiente, de 0 a 1.</translation>
    </message>
    <message>
        <source>EAX sound effects of the sound card.</source>
        <translation>Efectos de sonido EAX de la tarjeta de sonido.</translation>
    </message>
    <message>
        <source>Positional 3D sound.</source>
        <translation>Sonido 3D posicional.</translation>
    </message>
    <message>
        <source>Lower sound quality, less work for the computer.</source>
        <translation>Sonido de menor calidad, menos trabajo para la computadora.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s window, in pixels.</source>
        <translation>Ancho de la ventana del juego, en píxeles.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s window, in pixels.</source>
        <translation>Alto de la ventana del juego, en píxeles.</translation>
    </message>
    <message>
        <source>Screen width in full screen, in pixels.</source>
        <translation>Ancho en pantalla completa, en píxeles.</translation>
    </message>
    <message>
        <source>Screen height in full screen, in pixels.</source>
        <translation>Alto en pantalla completa, en píxeles.</translation>
    </message>
    <message>
        <source>Colour depth in a window, in bits.</source>
        <translation>Profundidad de color en ventana, en bits.</translation>
    </message>
    <message>
        <source>Colour depth in full screen, in bits.</source>
        <translation>Profundidad de color en pantalla completa, en bits.</translation>
    </message>
    <message>
        <source>Screen brightness, 0 to 1.</source>
        <translation>Brillo de la pantalla, de 0 a 1.</translation>
    </message>
    <message>
        <source>Screen contrast, 0 to 1.</source>
        <translation>Contraste de la pantalla, de 0 a 1.</translation>
    </message>
    <message>
        <source>Screen gamma.</source>
        <translation>Gamma de la pantalla.</translation>
    </message>
    <message>
        <source>Texture quality of the interface.</source>
        <translation>Calidad de las texturas de la interfaz.</translation>
    </message>
    <message>
        <source>Seconds before a silent connection is given up.</source>
        <translation>Segundos antes de abandonar una conexión sin respuesta.</translation>
    </message>
    <message>
        <source>Seconds to wait for the first answer of a server.</source>
        <translation>Segundos de espera a la primera respuesta de un servidor.</translation>
    </message>
    <message>
        <source>Turns the sound on.</source>
        <translation>Activa el sonido.</translation>
    </message>
    <message>
        <source>The game&apos;s screen flash effects: brief flashes of colour over the picture.</source>
        <translation>Efectos de destello en la pantalla del juego: breves destellos de color sobre la imagen.</translation>
    </message>
    <message>
        <source>Protects keyboard input at login; often turned off under Wine.</source>
        <translation>Protección de lo que se escribe con el teclado al iniciar sesión; se suele desactivar en Wine.</translation>
    </message>
    <message>
        <source>Port of the engine&apos;s default address.</source>
        <translation>Puerto de la dirección predeterminada del motor del juego.</translation>
    </message>
    <message>
        <source>The engine&apos;s default player name; not your character&apos;s name.</source>
        <translation>Nombre de jugador predeterminado del motor del juego; no es el nombre de tu personaje.</translation>
    </message>
    <message>
        <source>Name of the engine&apos;s network protocol in its addresses.</source>
        <translation>Nombre del protocolo de red del motor del juego en sus direcciones.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s start screen, in pixels.</source>
        <translation>Ancho de la pantalla de inicio del juego, en píxeles.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s start screen, in pixels.</source>
        <translation>Alto de la pantalla de inicio del juego, en píxeles.</translation>
    </message>
    <message>
        <source>Frame rate below which the engine lowers detail to keep up.</source>
        <translation>Tasa de cuadros por debajo de la cual el motor del juego reduce el detalle.</translation>
    </message>
    <message>
        <source>Lets the game use a joystick.</source>
        <translation>Permite que el juego use un joystick.</translation>
    </message>
    <message>
        <source>Most data per second the client accepts from the server, in bytes.</source>
        <translation>Máximo de datos por segundo que el cliente acepta del servidor, en bytes.</translation>
    </message>
    <message>
        <source>For servers only: updates per second; no effect on the client.</source>
        <translation>Solo para servidores: actualizaciones por segundo; no tiene efecto en el cliente.</translation>
    </message>
    <message>
        <source>Connection speed the game assumes, in bytes per second.</source>
        <translation>Velocidad de conexión que el juego considera, en bytes por segundo.</translation>
    </message>
    <message>
        <source>Local network speed the game assumes, in bytes per second.</source>
        <translation>Velocidad de la red local que el juego considera, en bytes por segundo.</translation>
    </message>
    <message>
        <source>A folder the engine searches for its packages (one per line).</source>
        <translation>Una carpeta donde el motor del juego busca sus paquetes (una por línea).</translation>
    </message>
    <message>
        <source>A kind of log message the engine leaves out (one per line).</source>
        <translation>Un tipo de mensaje de registro que el motor del juego omite (uno por línea).</translation>
    </message>
    <message>
        <source>For servers only: a package sent to clients (one per line); no effect on the client.</source>
        <translation>Solo para servidores: un paquete que se envía a los clientes (uno por línea); no tiene efecto en el cliente.</translation>
    </message>
    <message>
        <source>For the level editor only: a package it loads (one per line); no effect on the game.</source>
        <translation>Solo para el editor de niveles: un paquete que carga (uno por línea); no tiene efecto en el juego.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>1. Choose the game folder...</source>
        <translation>1. Elige la carpeta del juego...</translation>
    </message>
    <message>
        <source>2. Save and encode</source>
        <translation>2. Guardar y codificar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Set it to half of your RAM</source>
        <translation>Usa la mitad de tu RAM</translation>
    </message>
    <message>
        <source>Texture quality</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>This l2.ini is plain text, not encoded: it is saved as plain text.</source>
        <translation>Este l2.ini es texto plano, sin codificar: se guarda como texto plano.</translation>
    </message>
    <message>
        <source>The work folder, where Quellmark keeps its working copies.
Click to open it in the file manager.</source>
        <translation>Carpeta de trabajo: donde Quellmark guarda sus copias.
Haz clic para abrirla en el administrador de archivos.</translation>
    </message>
    <message>
        <source>The work folder %1 could not be opened in a file manager. Open it yourself to look inside.</source>
        <translation>No se pudo abrir la carpeta de trabajo %1 en un administrador de archivos. Ábrela tú mismo para ver qué contiene.</translation>
    </message>
    <message>
        <source>All settings...</source>
        <translation>Toda la configuración...</translation>
    </message>
    <message>
        <source>Less lag when turning the camera. Recommended: 6.0</source>
        <translation>Menos lag al girar la cámara. Recomendado: 6.0</translation>
    </message>
    <message>
        <source>Every key of the loaded file: find one by name and change it, then save with “2. Save and encode”.</source>
        <translation>Todas las claves del archivo cargado: busca una por su nombre, cámbiala y guarda con «2. Guardar y codificar».</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>The field “%1” is empty, but the game reads only a whole number of megabytes here. Type, for example, “%2” and save again.</source>
        <translation>El campo «%1» está vacío, pero aquí el juego solo lee un número entero de megabytes. Escribe, por ejemplo, «%2» y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The field “%1” is empty, but the game reads only a number with a point here. Type, for example, “%2” and save again.</source>
        <translation>El campo «%1» está vacío, pero aquí el juego solo lee un número con punto decimal. Escribe, por ejemplo, «%2» y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a whole number of megabytes here. Type, for example, “%3” and save again.</source>
        <translation>El campo «%1» tiene «%2», pero aquí el juego solo lee un número entero de megabytes. Escribe, por ejemplo, «%3» y vuelve a guardar.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a number with a point here. Type, for example, “%3” and save again.</source>
        <translation>El campo «%1» tiene «%2», pero aquí el juego solo lee un número con punto decimal. Escribe, por ejemplo, «%3» y vuelve a guardar.</translation>
    </message>
</context>
<context>
    <name>OtherNumberQuestion</name>
    <message>
        <source>Keep %1</source>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Your game&apos;s settings file has the format number %1, and you typed %2.
A game reads its settings file only in its own format: written with %2, the file may not be read by your game, which then starts with its default settings or does not start. Keep %1 unless your game&apos;s server asks for another number.</source>
        <translation>El archivo de configuración de tu juego tiene el número de formato %1, y escribiste %2.
El juego solo lee su archivo de configuración en su propio formato: escrito con %2, puede que tu juego no lo lea, y entonces arranca con la configuración predeterminada o no arranca. Mantén %1, salvo que el servidor de tu juego pida otro número.</translation>
    </message>
</context>
<context>
    <name>PasteSettingsDialog</name>
    <message>
        <source>Paste settings</source>
        <translation>Pegar opciones</translation>
    </message>
    <message>
        <source>Paste the lines a server&apos;s guide gives for l2.ini: [Section] lines and Key=Value lines. Lines starting with “;” are left out.</source>
        <translation>Pega las líneas que la guía del servidor indica para l2.ini: líneas [Sección] y líneas Clave=Valor. Las líneas que empiezan con «;» se omiten.</translation>
    </message>
    <message>
        <source>What these lines do to l2.ini:</source>
        <translation>Lo que estas líneas hacen en l2.ini:</translation>
    </message>
    <message>
        <source>Make these changes</source>
        <translation>Hacer estos cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PastedSettings</name>
    <message>
        <source>Line %1: a section needs a name without “[” or “]”.</source>
        <translation>Línea %1: la sección necesita un nombre sin «[» ni «]».</translation>
    </message>
    <message>
        <source>Line %1 is neither a [Section] line nor a Key=Value line.</source>
        <translation>La línea %1 no es una línea [Sección] ni una línea Clave=Valor.</translation>
    </message>
    <message>
        <source>Line %1 has no key name before “=”.</source>
        <translation>La línea %1 no tiene nombre de clave antes de «=».</translation>
    </message>
    <message>
        <source>Line %1: “%2” cannot be a key name.</source>
        <translation>Línea %1: «%2» no puede ser nombre de clave.</translation>
    </message>
    <message>
        <source>Line %1 is a key line before any [Section] line.</source>
        <translation>La línea %1 es una clave antes de cualquier línea [Sección].</translation>
    </message>
    <message>
        <source>The text is longer than 100 KB: paste only the lines for l2.ini.</source>
        <translation>El texto supera los 100 KB: pega solo las líneas para l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 holds control characters: paste the text of l2.ini only.</source>
        <translation>La línea %1 contiene caracteres de control: pega solo el texto de l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 writes %2 in [%3] a second time: add the lines of a list one by one with “Add a line” in the window.</source>
        <translation>La línea %1 escribe %2 en [%3] por segunda vez: agrega las líneas de una lista una por una con «Agregar línea» en la ventana.</translation>
    </message>
    <message>
        <source>The text holds no Key=Value line under a [Section] line.</source>
        <translation>El texto no tiene ninguna línea Clave=Valor bajo una línea [Sección].</translation>
    </message>
    <message>
        <source>Line %1: l2.ini writes %2 in [%3] several times (a list): change its lines in the window.</source>
        <translation>Línea %1: l2.ini escribe %2 en [%3] varias veces (una lista): cambia sus líneas en la ventana.</translation>
    </message>
    <message>
        <source>Line %1: %2 in l2.ini takes %3, not “%4”.</source>
        <translation>Línea %1: %2 en l2.ini acepta %3, no «%4».</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True o False</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>Line %1: %2 is a setting of the main window: set it there.</source>
        <translation>Línea %1: %2 es una opción de la ventana principal: cámbiala allí.</translation>
    </message>
    <message>
        <source>Changed: %1 / %2: %3 → %4</source>
        <extracomment>A line of the list of what pasted lines do: section, key, value now, value pasted.</extracomment>
        <translation>Cambia: %1 / %2: %3 → %4</translation>
    </message>
    <message>
        <source>Added: %1 / %2 = %3</source>
        <translation>Se agrega: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Added with a new section: %1 / %2 = %3</source>
        <translation>Se agrega con una sección nueva: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Unchanged: %1 / %2 = %3</source>
        <translation>Sin cambios: %1 / %2 = %3</translation>
    </message>
</context>
<context>
    <name>RememberedChanges</name>
    <message>
        <source>The changes remembered for this game folder were made by another version of Quellmark or are damaged, so they are ignored.</source>
        <translation>Los cambios recordados para esta carpeta del juego los hizo otra versión de Quellmark o están dañados, así que se ignoran.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file no longer holds some of the changes you saved (a game update may have replaced it):</source>
        <translation>El archivo de configuración del juego ya no tiene algunos de los cambios que guardaste (puede que una actualización del juego lo haya sustituido):</translation>
    </message>
    <message>
        <source>Set them again? They show in the window, and the game&apos;s file changes only when you save.</source>
        <translation>¿Volver a aplicarlos? Se ven en la ventana, y el archivo del juego solo cambia cuando guardes.</translation>
    </message>
    <message>
        <source>Set them again</source>
        <translation>Volver a aplicarlos</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Olvidar estos cambios</translation>
    </message>
</context>
<context>
    <name>RestoreAction</name>
    <message>
        <source>Undo the last save</source>
        <translation>Deshacer el último guardado</translation>
    </message>
    <message>
        <source>Puts back %1 as it was before the last save.</source>
        <translation>Restaura %1 a como estaba antes del último guardado.</translation>
    </message>
    <message>
        <source>Put back the game&apos;s settings file %1 as it was before the last save?
The file as it is now is kept as %2, so this too can be undone.</source>
        <translation>¿Restaurar el archivo de configuración del juego %1 a como estaba antes del último guardado?
El archivo tal como está ahora se guarda como %2, así que esto también se puede deshacer.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 has changed since Quellmark last wrote it (the game or an update wrote it since), so there is nothing to put back: that would undo their change, not yours.</source>
        <translation>El archivo de configuración del juego %1 cambió desde la última vez que Quellmark lo escribió (el juego o una actualización lo escribió después), así que no hay nada que restaurar: eso desharía su cambio, no el tuyo.</translation>
    </message>
    <message>
        <source>Put back the saved version</source>
        <translation>Restaurar lo guardado</translation>
    </message>
    <message>
        <source>Puts back %1 as your last save wrote it.</source>
        <translation>Restaura %1 a como lo dejó tu último guardado.</translation>
    </message>
</context>
<context>
    <name>SafetyDialogs</name>
    <message>
        <source>Another program (a game update, or the game itself) changed the game&apos;s settings file %1 since Quellmark loaded it. Saving now would take that change back, so nothing was saved.</source>
        <translation>Otro programa (una actualización del juego o el propio juego) cambió el archivo de configuración del juego %1 después de que Quellmark lo cargara. Guardar ahora desharía ese cambio, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>Your changes:</source>
        <translation>Tus cambios:</translation>
    </message>
    <message>
        <source>Load the file again as it is now and set your changes on it again? The game&apos;s file changes only when you save.</source>
        <translation>¿Volver a cargar el archivo tal como está ahora y volver a aplicar tus cambios? El archivo del juego solo cambia cuando guardes.</translation>
    </message>
    <message>
        <source>Load again with my changes</source>
        <translation>Volver a cargar con mis cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quellmark loaded %1 again as the other program left it and set your changes on it again. Look them over, then save.</source>
        <translation>Quellmark volvió a cargar %1 tal como lo dejó el otro programa y volvió a aplicar tus cambios. Revísalos y luego guarda.</translation>
    </message>
    <message>
        <source>These changes could not be set again; please make them again:</source>
        <translation>No se pudieron volver a aplicar estos cambios; hazlos de nuevo:</translation>
    </message>
</context>
<context>
    <name>SettingsCatalogue</name>
    <message>
        <source>Cache size (MB)</source>
        <translation>Caché (MB)</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>DetailTextures</source>
        <translation>DetailTextures</translation>
    </message>
    <message>
        <source>WeaponSkin</source>
        <translation>WeaponSkin</translation>
    </message>
    <message>
        <source>UseTrilinear</source>
        <translation>UseTrilinear</translation>
    </message>
    <message>
        <source>PlayerSkin</source>
        <translation>PlayerSkin</translation>
    </message>
    <message>
        <source>TripleBuffering</source>
        <translation>TripleBuffering</translation>
    </message>
    <message>
        <source>World</source>
        <translation>World</translation>
    </message>
    <message>
        <source>RenderMap</source>
        <translation>RenderMap</translation>
    </message>
    <message>
        <source>Lightmap</source>
        <translation>Lightmap</translation>
    </message>
    <message>
        <source>UseVSync</source>
        <translation>UseVSync</translation>
    </message>
    <message>
        <source>DefaultTexMipBias</source>
        <translation>DefaultTexMipBias</translation>
    </message>
    <message>
        <source>Start in full screen</source>
        <translation>Iniciar en pantalla completa</translation>
    </message>
    <message>
        <source>Use window frame</source>
        <translation>Usar marco de ventana</translation>
    </message>
    <message>
        <source>Pick the game&apos;s root folder.</source>
        <translation>Elige la carpeta principal del juego.</translation>
    </message>
    <message>
        <source>A bigger cache makes zones you have already visited load faster, but a cache of more than half your RAM makes the game crash with an error. Recommended: half your RAM.</source>
        <translation>Una caché más grande hace que las zonas que ya visitaste carguen más rápido, pero con más de la mitad de tu RAM el juego se cierra con un error. Recomendado: la mitad de tu RAM.</translation>
    </message>
    <message>
        <source>Lowering Terrain from 8.0 to 6.0 cuts the lag when you turn the camera to the horizon, and unlike the game&apos;s own menu options it leaves the view distance looking the same. Recommended: 6.0.</source>
        <translation>Bajar Terrain de 8.0 a 6.0 reduce el lag al girar la cámara hacia el horizonte y, a diferencia de las opciones del menú del juego, la distancia de visión se ve igual. Recomendado: 6.0.</translation>
    </message>
    <message>
        <source>Nothing in Lineage II looks better with detail textures, and they eat resources. Recommended: off.</source>
        <translation>Nada en Lineage II se ve mejor con las texturas de detalle, y consumen recursos. Recomendado: desactivado.</translation>
    </message>
    <message>
        <source>Trilinear filtering takes speed that a slow graphics card cannot spare. Recommended for a slow graphics card: off.</source>
        <translation>El filtrado trilineal quita un rendimiento que una tarjeta de video débil no puede permitirse. Recomendado con tarjeta de video débil: desactivado.</translation>
    </message>
    <message>
        <source>Triple buffering makes the game much faster on a graphics card with 128 MB of video memory or more. Recommended: on.</source>
        <translation>El triple buffering hace el juego mucho más rápido en una tarjeta de video con 128 MB de memoria de video o más. Recomendado: activado.</translation>
    </message>
    <message>
        <source>Vertical sync makes each frame wait for the screen. At 30 fps or less it makes the game look smoother; above that it only slows the game down. Recommended: off, unless the game runs at 30 fps or less.</source>
        <translation>La sincronización vertical hace que cada cuadro espere a la pantalla. Con 30 fps o menos el juego se ve más fluido; por encima, solo lo hace más lento. Recomendado: desactivado, salvo que el juego vaya a 30 fps o menos.</translation>
    </message>
    <message>
        <source>Mainly for slow graphics cards. A negative value makes distant textures sharper and adds lag; a positive value does the opposite. Below -1.5 (the old default) gains nothing, and above 1.0 everything blurs. Recommended: from -1.5 to 1.0.</source>
        <translation>Sobre todo para tarjetas de video débiles. Un valor negativo hace más nítidas las texturas lejanas y da más lag; uno positivo, lo contrario. Por debajo de -1.5 (el valor predeterminado anterior) no se gana nada, y por encima de 1.0 todo se ve borroso. Recomendado: de -1.5 a 1.0.</translation>
    </message>
    <message>
        <source>Screen flashes</source>
        <translation>Flashes de pantalla</translation>
    </message>
    <message>
        <source>Before saving, you are asked for the format number. To find it, open the original ini file: it is the 3 digits at the end of its first line.</source>
        <translation>Antes de guardar, se te pide el número de formato. Para saberlo, abre el archivo ini original: son los 3 dígitos al final de su primera línea.</translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>Your changes are not saved yet:</source>
        <translation>Tus cambios aún no están guardados:</translation>
    </message>
    <message>
        <source>Save them before you leave?</source>
        <translation>¿Guardarlos antes de salir?</translation>
    </message>
    <message>
        <source>Save them before you load another folder?</source>
        <translation>¿Guardarlos antes de cargar otra carpeta?</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Load without saving</source>
        <translation>Cargar sin guardar</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
