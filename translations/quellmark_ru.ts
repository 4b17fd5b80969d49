<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddKeyDialog</name>
    <message>
        <source>Add a key</source>
        <translation>Добавление ключа</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A section l2.ini lacks is added at its end. A key the section already holds is shown instead of added twice.</source>
        <translation>Секция, которой нет в l2.ini, добавляется в конец файла. Если ключ в секции уже есть, он будет показан, а не добавлен второй раз.</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Секция:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Ключ:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>A section needs a name without “[” or “]”.</source>
        <translation>Нужно имя секции без «[» и «]».</translation>
    </message>
    <message>
        <source>A key needs a name without “=”, “[”, “]” or “;”.</source>
        <translation>Нужно имя ключа без «=», «[», «]» и «;».</translation>
    </message>
    <message>
        <source>%1 is a setting of the main window: set it there.</source>
        <translation>%1 — настройка главного окна: задайте её там.</translation>
    </message>
    <message>
        <source>A value must be one line.</source>
        <translation>Значение должно быть одной строкой.</translation>
    </message>
</context>
<context>
    <name>AllSettings</name>
    <message>
        <source>Section</source>
        <translation>Секция</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>AllSettingsWindow</name>
    <message>
        <source>All settings of l2.ini</source>
        <translation>Все настройки l2.ini</translation>
    </message>
    <message>
        <source>Find a setting by section, key, value or description</source>
        <translation>Найти настройку по секции, ключу, значению или описанию</translation>
    </message>
    <message>
        <source>Enter or F2 edits the value, Enter confirms, Escape cancels, Ctrl+F finds. Changes are saved with &quot;Save and encode&quot; in the main window.</source>
        <translation>Enter или F2 — изменить значение, Enter — принять, Escape — отменить, Ctrl+F — поиск. Изменения сохраняет «Сохранить и закодировать» в главном окне.</translation>
    </message>
    <message>
        <source>Put back the file&apos;s value</source>
        <translation>Вернуть значение из файла</translation>
    </message>
    <message>
        <source>Add a line</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Remove the line</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Nothing is loaded yet: click “1. Choose the game folder...” in the main window and choose the game&apos;s folder. Its settings then show here.</source>
        <translation>Пока ничего не загружено: нажмите «1.Укажите папку с игрой...» в главном окне и выберите папку игры. Тогда здесь появятся её настройки.</translation>
    </message>
    <message>
        <source>Add a key...</source>
        <translation>Добавить ключ...</translation>
    </message>
    <message>
        <source>Paste settings...</source>
        <translation>Вставить настройки...</translation>
    </message>
</context>
<context>
    <name>ChangeList</name>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>(not in the file)</source>
        <translation>(нет в файле)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One line of the list of changes a save will make: the setting&apos;s caption, its value in the file and the value the save writes.</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Будет изменено:</translation>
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
        <translation>Через wine, а его первый запуск может занять минуту.</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Остановить (Esc)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Choose the Lineage II folder</source>
        <translation>Укажите каталог lineageII</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>It is the 3 digits at the end of the file&apos;s first line: your game&apos;s file has %1.</source>
        <translation>Номер формата — три цифры в конце первой строки файла: у файла вашей игры это %1.</translation>
    </message>
    <message>
        <source>It is the 3 digits the file&apos;s first line will end with.</source>
        <translation>Номер формата — три цифры, которыми закончится первая строка файла.</translation>
    </message>
    <message>
        <source>Enter the format number</source>
        <translation>Введите номер ключа</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, not encoded, and is saved as plain text: no format number is needed. Save these changes?</source>
        <translation>Файл настроек игры — обычный текст, он не закодирован и будет сохранён как обычный текст: номер формата не нужен. Сохранить эти изменения?</translation>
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
        <translation>встроенный кодировщик</translation>
    </message>
    <message>
        <source>put %1 into Quellmark&apos;s work folder (%2)</source>
        <translation>положите %1 в рабочую папку Quellmark (%2)</translation>
    </message>
    <message>
        <source>your server&apos;s %1</source>
        <translation>%1 своего сервера</translation>
    </message>
    <message>
        <source>the %1 that fits your game</source>
        <translation>%1, который подходит к вашей игре,</translation>
    </message>
    <message>
        <source>the %1 you loaded the settings with</source>
        <translation>%1, которым вы загрузили настройки,</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not changed.</source>
        <translation>Файл настроек игры не изменён.</translation>
    </message>
    <message>
        <source>The game&apos;s settings from the folder %1 were not loaded.</source>
        <translation>Настройки игры из папки %1 не загружены.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Настройки не сохранены.</translation>
    </message>
    <message>
        <source>The codec tool %1 is not in Quellmark&apos;s work folder:
%2

Put %1 into this folder and try again.</source>
        <translation>Программа кодирования %1 не найдена в рабочей папке Quellmark:
%2

Положите %1 в эту папку и повторите.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to create.</source>
        <translation>Программа %1 не запущена: не задан файл, который она должна создать.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1 before starting %2. Remove it yourself and try again.</source>
        <translation>Не удалось удалить старый файл %1 перед запуском %2. Удалите его вручную и повторите.</translation>
    </message>
    <message>
        <source>%1 was stopped at your request; what it had written was removed.</source>
        <translation>Работа программы %1 остановлена по вашей просьбе; то, что она успела записать, удалено.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped. Run it yourself in the folder
%3
to see what keeps it from working, and try again.</source>
        <translation>Программа %1 не закончила работу за %2 с и была остановлена. Запустите её вручную в папке
%3
чтобы увидеть, что ей мешает, и повторите.</translation>
    </message>
    <message>
        <source>Could not start %1 (%2). Check that it is a working program and that the folder
%3
exists, and try again.</source>
        <translation>Не удалось запустить программу %1 (%2). Проверьте, что это рабочая программа и что папка
%3
существует, и повторите.</translation>
    </message>
    <message>
        <source>%1 crashed before finishing its work. Check that it is a working codec tool, and try again.</source>
        <translation>Программа %1 завершилась аварийно и не доделала работу. Проверьте, что это рабочая программа кодирования, и повторите.</translation>
    </message>
    <message>
        <source>Could not run the codec tool: internal error. Try again.</source>
        <translation>Не удалось выполнить программу кодирования: внутренняя ошибка. Повторите.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit Windows program. It ended through wine (exit code %2) but did not create the file %3: wine on this system seems unable to run 32-bit programs. Install the 32-bit part of wine; on Debian and Ubuntu the commands are
%4
Then try again.</source>
        <translation>Программа %1 — 32-битная программа для Windows. Она завершилась через wine (код выхода %2), но не создала файл %3: похоже, wine в этой системе не умеет запускать 32-битные программы. Установите 32-битную часть wine; в Debian и Ubuntu это делают командами
%4
и повторите.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but did not create the file %3. Check that it is the right tool for this file, and try again.</source>
        <translation>Программа %1 завершилась (код выхода %2), но не создала файл %3. Проверьте, что она подходит для этого файла, и повторите.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is empty. Check that it is the right tool for this file, and try again.</source>
        <translation>Программа %1 завершилась (код выхода %2), но файл %3 пуст. Проверьте, что она подходит для этого файла, и повторите.</translation>
    </message>
    <message>
        <source>%1 reported an error (exit code %2), so what it wrote is not used.</source>
        <translation>Программа %1 сообщила об ошибке (код выхода %2), поэтому то, что она записала, не используется.</translation>
    </message>
    <message>
        <source>The last lines %1 printed:
%2</source>
        <translation>Последние строки вывода %1:
%2</translation>
    </message>
    <message>
        <source>%1 is a Windows program. Running it on this system takes wine, which was not found (it is looked for in the folders listed in PATH). Install wine and try again.</source>
        <translation>Программа %1 сделана для Windows. Чтобы запустить её в этой системе, нужен wine, но он не найден (его ищут в папках из PATH). Установите wine и повторите.</translation>
    </message>
    <message>
        <source>The file %1 in the folder
%2
cannot be run: it is not a Windows program and it is not marked as executable. Put the real %1 into this folder and try again.</source>
        <translation>Файл %1 в папке
%2
нельзя запустить: это не программа для Windows, и у него нет права на выполнение. Положите в эту папку настоящую программу %1 и повторите.</translation>
    </message>
    <message>
        <source>The built-in codec was stopped at your request; what it had written was removed.</source>
        <translation>Работа встроенного кодировщика остановлена по вашей просьбе; то, что он успел записать, удалено.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to read or create.</source>
        <translation>%1 не запущен: не задан файл, который он должен прочитать или создать.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1. Remove it yourself and try again.</source>
        <translation>Не удалось удалить старый файл %1. Удалите его вручную и повторите.</translation>
    </message>
    <message>
        <source>Could not read the file %1. Check that no other program is holding it, and try again.</source>
        <translation>Не удалось прочитать файл %1. Проверьте, что его не держит другая программа, и повторите.</translation>
    </message>
    <message>
        <source>Could not write the file %1. Check that Quellmark&apos;s work folder is writable and the disk has free space, and try again.</source>
        <translation>Не удалось записать файл %1. Проверьте, что в рабочую папку Quellmark можно записывать и на диске есть место, и повторите.</translation>
    </message>
    <message>
        <source>%1 could not do its work: internal error. Try again.</source>
        <translation>%1 не смог выполнить работу: внутренняя ошибка. Повторите.</translation>
    </message>
    <message>
        <source>The file %1 is too short to be an encoded settings file: it is cut off, or it is not the game&apos;s settings file.</source>
        <translation>Файл %1 слишком короткий для закодированного файла настроек: он обрезан или это не файл настроек игры.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: after its header it does not hold a whole number of 128-byte blocks.</source>
        <translation>Файл %1 обрезан или повреждён: после заголовка в нём не целое число блоков по 128 байт.</translation>
    </message>
    <message>
        <source>The file %1 is encoded with a key %2 does not know: some servers encode their files that way.</source>
        <translation>Файл %1 закодирован ключом, которого %2 не знает: так кодируют свои файлы некоторые серверы.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the settings size written in it is too large for the game&apos;s settings file.</source>
        <translation>Файл %1 повреждён: размер настроек, записанный в нём, слишком велик для файла настроек игры.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: its compressed settings end too early.</source>
        <translation>Файл %1 обрезан или повреждён: сжатые настройки в нём обрываются раньше конца.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its compressed settings are longer than the file itself says.</source>
        <translation>Файл %1 повреждён: сжатые настройки в нём длиннее, чем указано в самом файле.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its settings cannot be unpacked.</source>
        <translation>Файл %1 повреждён: настройки в нём не распаковываются.</translation>
    </message>
    <message>
        <source>The file %1 could not be decoded.</source>
        <translation>Файл %1 не удалось раскодировать.</translation>
    </message>
    <message>
        <source>%1 and load the settings again.</source>
        <translation>%1 и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>If the game starts with this file, it is encoded in a way %1 cannot handle: %2. If not, restore the file from the backup %3 or start the game so that it writes the file again. Then load the settings again.</source>
        <translation>Если игра с этим файлом запускается, он закодирован так, как %1 не умеет: %2. Если нет, верните файл из резервной копии %3 или запустите игру, чтобы она записала его заново. Потом загрузите настройки снова.</translation>
    </message>
    <message>
        <source>The file %1 is too large for the game&apos;s settings file.</source>
        <translation>Файл %1 слишком велик для файла настроек игры.</translation>
    </message>
    <message>
        <source>The file %1 could not be encoded.</source>
        <translation>Файл %1 не удалось закодировать.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is encoded with the game&apos;s own key. %2 can read it but cannot encode it so that this game reads it: the private half of the game&apos;s key is not published. To save the settings, %3 and save again.</source>
        <translation>Файл настроек игры %1 закодирован ключом самой игры. %2 может его прочитать, но не может закодировать так, чтобы эта игра его прочитала: закрытая половина ключа игры не опубликована. Чтобы сохранить настройки, %3 и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>%1 cannot write the settings file so that your game reads it. %2 %3 and save again.</source>
        <translation>%1 не может записать файл настроек так, чтобы ваша игра его прочитала. %2 %3 и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>is decoding the game&apos;s settings file</source>
        <translation>раскодирует файл настроек игры</translation>
    </message>
    <message>
        <source>is encoding the game&apos;s settings file</source>
        <translation>кодирует файл настроек игры</translation>
    </message>
    <message>
        <source>is checking the encoded file</source>
        <translation>проверяет закодированный файл</translation>
    </message>
    <message>
        <source>The folder %1 has no game settings file %2. Choose the folder the game is installed in (the one that holds the system folder), and load the settings again.</source>
        <translation>В папке %1 не найден файл настроек игры %2. Укажите папку, в которую установлена игра (в ней есть папка system), и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>The program is in the game folder %1, beside the game&apos;s settings file, so its working copy would be that very file. The game&apos;s file was not touched. Move the program (with %2, if you have it) to a folder of its own and load the settings again.</source>
        <translation>Программа лежит в папке игры %1, рядом с файлом настроек игры, и её рабочая копия совпала бы с этим файлом. Файл игры не тронут. Перенесите программу (вместе с %2, если он у вас есть) в отдельную папку и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>Could not remove the old working file %1. Check that Quellmark&apos;s work folder is writable, and load the settings again.</source>
        <translation>Не удалось удалить старый рабочий файл %1. Проверьте, что в рабочую папку Quellmark можно записывать, и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>Could not copy the game&apos;s settings file %1 into Quellmark&apos;s work folder %2. Check that the game&apos;s file is readable, that Quellmark&apos;s work folder is writable and that the disk has free space, and load the settings again.</source>
        <translation>Не удалось скопировать файл настроек игры %1 в рабочую папку Quellmark %2. Проверьте, что файл игры можно прочитать, а в рабочую папку Quellmark можно записывать и на диске есть место, и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>Could not read the copy of the game&apos;s settings file %1. Check Quellmark&apos;s work folder and load the settings again.</source>
        <translation>Не удалось прочитать копию файла настроек игры %1. Проверьте рабочую папку Quellmark и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>%1 did not decode the settings file. %2</source>
        <translation>%1 не раскодировал файл настроек. %2</translation>
    </message>
    <message>
        <source>Check that %1 fits your version of the game, and load the settings again.</source>
        <translation>Проверьте, что %1 подходит к вашей версии игры, и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>Could not read the decoded file %1. Check that no other program is holding it, and load the settings again.</source>
        <translation>Не удалось прочитать раскодированный файл %1. Проверьте, что его не держит другая программа, и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>The file %1 that %2 left does not look like decoded game settings: it has no section such as [Name]. Check that %2 fits your version of the game, and load the settings again.</source>
        <translation>Файл %1, который оставил %2, не похож на раскодированные настройки игры: в нём нет ни одного раздела вида [Имя]. Проверьте, что %2 подходит к вашей версии игры, и загрузите настройки снова.</translation>
    </message>
    <message>
        <source>Loading stopped. The settings on screen and the game&apos;s file were not changed.</source>
        <translation>Загрузка остановлена. Настройки на экране и файл игры не изменились.</translation>
    </message>
    <message>
        <source>Load the game&apos;s settings first: click “1. Choose the game folder...” and choose the game&apos;s folder. There is nothing to save yet; the game&apos;s file was not changed.</source>
        <translation>Сначала загрузите настройки игры: нажмите «1.Укажите папку с игрой...» и выберите папку игры. Сохранять пока нечего, файл игры не изменён.</translation>
    </message>
    <message>
        <source>Saving stopped.</source>
        <translation>Сохранение остановлено.</translation>
    </message>
    <message>
        <source>%1 did not encode the settings file. %2</source>
        <translation>%1 не закодировал файл настроек. %2</translation>
    </message>
    <message>
        <source>The encoded file %1 could not be read or does not look like the game&apos;s settings file, so the game&apos;s file was not changed. Check %2 and save again.</source>
        <translation>Закодированный файл %1 не удалось прочитать, или он не похож на файл настроек игры, поэтому файл игры не изменён. Проверьте %2 и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>%1 did not encode the whole file: decoded back, it differs from what was written. Check that the disk has free space, and save again.</source>
        <translation>%1 закодировал файл не полностью: раскодированный обратно, он не совпадает с тем, что было записано. Проверьте, что на диске есть место, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Настройки сохранены в %1</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there, so the new settings were not written anywhere. Load the game&apos;s settings again and save again.</source>
        <translation>Файл настроек игры %1 больше не найден, поэтому новые настройки никуда не записаны. Загрузите настройки игры заново и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>%1 is now a folder or something else, not a file, so the new settings were not written. Check the game folder and load the settings again.</source>
        <translation>%1 теперь не файл, а папка или что-то иное, поэтому новые настройки не записаны. Проверьте папку игры и загрузите настройки заново.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is read-only, so it was not changed. Allow writing to it (clear its “read-only” attribute) and save again.</source>
        <translation>Файл настроек игры %1 доступен только для чтения, поэтому он не изменён. Разрешите запись в него (снимите атрибут «только чтение») и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Windows does not allow writing to the game&apos;s settings file %1, so it was not changed. Allow writing to it (for example, run Quellmark as administrator) and save again.</source>
        <translation>Windows не разрешает записывать в файл настроек игры %1, поэтому он не изменён. Разрешите запись в него (например, запустите Quellmark от имени администратора) и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The backup %1 is open in another program, so the game&apos;s settings file was not changed. Close that program and save again.</source>
        <translation>Резервная копия %1 открыта другой программой, поэтому файл настроек игры не изменён. Закройте эту программу и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Could not write the backup %1, so the game&apos;s settings file was not changed. Check that the folder %2 is writable and the disk has free space, and save again.</source>
        <translation>Не удалось записать резервную копию %1, поэтому файл настроек игры не изменён. Проверьте, что в папку %2 можно записывать и на диске есть место, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is open in another program (the game, for example), so it was not changed. Close that program and save again.</source>
        <translation>Файл настроек игры %1 открыт другой программой (например, игрой), поэтому он не изменён. Закройте эту программу и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Could not write the new settings file into the folder %1, so the game&apos;s file was not changed. Check that this folder is writable and the disk has free space, and save again.</source>
        <translation>Не удалось записать новый файл настроек в папку %1, поэтому файл игры не изменён. Проверьте, что в эту папку можно записывать и на диске есть место, и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Nothing has changed since the load, so there is nothing to save. The game&apos;s file is unchanged.</source>
        <translation>После загрузки ничего не изменено, сохранять нечего. Файл настроек игры не изменён.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not restored.
%1
The file %2 is unchanged.</source>
        <translation>Файл настроек игры не восстановлен.
%1
Файл %2 не изменён.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is missing.</source>
        <translation>Копия файла игры перед последним сохранением (%1) не найдена.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, cannot be read.</source>
        <translation>Не удалось прочитать копию файла игры перед последним сохранением (%1).</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not an encoded game settings file.</source>
        <translation>Копия файла игры перед последним сохранением (%1) не похожа на закодированный файл настроек игры.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 cannot be read.</source>
        <translation>Не удалось прочитать файл настроек игры %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there.</source>
        <translation>Файл настроек игры %1 больше не найден.</translation>
    </message>
    <message>
        <source>There is nothing to restore: no save has replaced the game&apos;s settings file since Quellmark started.</source>
        <translation>Восстанавливать нечего: с запуска Quellmark ни одно сохранение не заменяло файл настроек игры.</translation>
    </message>
    <message>
        <source>Restored %1 as it was before the last save.</source>
        <translation>Файл %1 восстановлен таким, каким был перед последним сохранением.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, but the file %1 written for it no longer reads as text: a value holds a control character. Remove it and save again.</source>
        <translation>Файл настроек игры — обычный текст, но записанный для него файл %1 уже не читается как текст: в одном из значений есть управляющий символ. Уберите его и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not the game&apos;s settings file as plain text.</source>
        <translation>Копия файла игры перед последним сохранением (%1) не похожа на файл настроек игры в виде обычного текста.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is not encoded: it does not start with the Lineage2Ver header. Check the format number and try again.</source>
        <translation>Программа %1 завершилась (код выхода %2), но файл %3 не закодирован: в его начале нет заголовка Lineage2Ver. Проверьте номер ключа и повторите.</translation>
    </message>
    <message>
        <source>The file %1 does not look like the game&apos;s encoded settings file: it does not start with the Lineage2Ver header and a format number.</source>
        <translation>Файл %1 не похож на закодированный файл настроек игры: в его начале нет заголовка Lineage2Ver с номером протокола.</translation>
    </message>
    <message>
        <source>The file %1 has the format number %2; %3 knows format numbers %4.</source>
        <translation>Файл %1 закодирован протоколом %2; %3 знает %4.</translation>
    </message>
    <message>
        <source>%1 knows only format numbers %2, not “%3”.</source>
        <translation>%1 кодирует только протоколами %2, а номер ключа — «%3».</translation>
    </message>
    <message>
        <source>The format number “%1” will not do: it must have three digits, for example “413”. Type the number again.</source>
        <translation>Номер ключа «%1» не подходит: нужны три цифры, например «413». Введите номер ещё раз.</translation>
    </message>
    <message>
        <source>The format number “%1” is not supported by %2: it knows only format numbers %3 (your game&apos;s file has %4). Type a number from %5 to %6, or %7.</source>
        <translation>Номер ключа «%1» %2 не поддерживает: он кодирует только протоколами %3 (файл вашей игры закодирован номером %4). Введите номер от %5 до %6 или %7.</translation>
    </message>
    <message>
        <source>Check the format number and save again.</source>
        <translation>Проверьте номер ключа и сохраните ещё раз.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Welcome to %1, which makes the Lineage II ini file easier to edit. It was written by Tervane. Its website is %2, and ideas and wishes are welcome at %3.</source>
        <translation>Добро пожаловать в программу %1 данная программа является оболочкой для более удобного редактирования ини файла игры лайн адж. Написал: Tervane Сайт: %2 Предложения и пожелания пишите на: %3</translation>
    </message>
</context>
<context>
    <name>KeyDescriptions</name>
    <message>
        <source>Memory the game keeps for zones already seen, in MB.</source>
        <translation>Память для уже виденных зон, в МБ.</translation>
    </message>
    <message>
        <source>How far the land is drawn; less is faster.</source>
        <translation>Дальность прорисовки земли; меньше — быстрее.</translation>
    </message>
    <message>
        <source>Extra fine textures up close.</source>
        <translation>Дополнительные мелкие текстуры вблизи.</translation>
    </message>
    <message>
        <source>Texture quality of the land.</source>
        <translation>Качество текстур земли.</translation>
    </message>
    <message>
        <source>Texture quality of weapons.</source>
        <translation>Качество текстур оружия.</translation>
    </message>
    <message>
        <source>Smoother texture filtering; slower on weak cards.</source>
        <translation>Более гладкая фильтрация текстур; медленнее на слабых картах.</translation>
    </message>
    <message>
        <source>Texture quality of characters.</source>
        <translation>Качество текстур персонажей.</translation>
    </message>
    <message>
        <source>Three frame buffers: smoother with enough video memory.</source>
        <translation>Три буфера кадра: плавнее при достатке видеопамяти.</translation>
    </message>
    <message>
        <source>Texture quality of buildings and objects.</source>
        <translation>Качество текстур зданий и предметов.</translation>
    </message>
    <message>
        <source>Texture quality of the map.</source>
        <translation>Качество текстур карты.</translation>
    </message>
    <message>
        <source>Quality of the light maps.</source>
        <translation>Качество карт освещения.</translation>
    </message>
    <message>
        <source>Waits for the screen&apos;s refresh before each frame.</source>
        <translation>Ждать обновления экрана перед каждым кадром.</translation>
    </message>
    <message>
        <source>Negative: sharper distant textures; positive: blurrier, faster.</source>
        <translation>Меньше нуля — чётче дальние текстуры; больше — размытее и быстрее.</translation>
    </message>
    <message>
        <source>Starts the game in full screen.</source>
        <translation>Запускать игру в полный экран.</translation>
    </message>
    <message>
        <source>Draws a frame around the game&apos;s window.</source>
        <translation>Рамка вокруг окна игры.</translation>
    </message>
    <message>
        <source>Address of the login server the client connects to.</source>
        <translation>Адрес сервера входа, к которому подключается клиент.</translation>
    </message>
    <message>
        <source>Address of the login server (newer clients).</source>
        <translation>Адрес сервера входа (новые клиенты).</translation>
    </message>
    <message>
        <source>Hardware transform and lighting; turn off under Wine if the game fails.</source>
        <translation>Аппаратные трансформация и освещение; выключите под Wine при сбоях.</translation>
    </message>
    <message>
        <source>Hardware vertex shaders; turn off under Wine if the game fails.</source>
        <translation>Аппаратные вершинные шейдеры; выключите под Wine при сбоях.</translation>
    </message>
    <message>
        <source>Screen refresh rate in full screen, in Hz.</source>
        <translation>Частота обновления экрана в полноэкранном режиме, Гц.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level: sharper textures at an angle.</source>
        <translation>Уровень анизотропной фильтрации: чётче текстуры под углом.</translation>
    </message>
    <message>
        <source>Less delay between the mouse and the picture.</source>
        <translation>Меньше задержка между мышью и картинкой.</translation>
    </message>
    <message>
        <source>Loads textures ahead of time.</source>
        <translation>Заранее загружать текстуры.</translation>
    </message>
    <message>
        <source>Which graphics card to use (-1: the default).</source>
        <translation>Какую видеокарту использовать (-1 — основную).</translation>
    </message>
    <message>
        <source>Uses DesiredRefreshRate instead of the desktop&apos;s rate.</source>
        <translation>Использовать DesiredRefreshRate вместо частоты рабочего стола.</translation>
    </message>
    <message>
        <source>Cube-map reflections.</source>
        <translation>Отражения кубическими картами.</translation>
    </message>
    <message>
        <source>Highest pixel shader version used.</source>
        <translation>Наибольшая используемая версия пиксельных шейдеров.</translation>
    </message>
    <message>
        <source>Highest vertex shader version used.</source>
        <translation>Наибольшая используемая версия вершинных шейдеров.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level of the OpenGL renderer.</source>
        <translation>Уровень анизотропной фильтрации для OpenGL.</translation>
    </message>
    <message>
        <source>Less mouse delay with the OpenGL renderer.</source>
        <translation>Меньше задержка мыши с OpenGL.</translation>
    </message>
    <message>
        <source>How many sounds play at once.</source>
        <translation>Сколько звуков звучит одновременно.</translation>
    </message>
    <message>
        <source>Music volume, 0 to 1.</source>
        <translation>Громкость музыки, от 0 до 1.</translation>
    </message>
    <message>
        <source>Sound effects volume, 0 to 1.</source>
        <translation>Громкость звуковых эффектов, от 0 до 1.</translation>
    </message>
    <message>
        <source>Ambient sound volume, 0 to 1.</source>
        <translation>Громкость звуков окружения, от 0 до 1.</translation>
    </message>
    <message>
        <source>EAX sound effects of the sound card.</source>
        <translation>Эффекты EAX звуковой карты.</translation>
    </message>
    <message>
        <source>Positional 3D sound.</source>
        <translation>Объёмный 3D-звук.</translation>
    </message>
    <message>
        <source>Lower sound quality, less work for the computer.</source>
        <translation>Звук похуже, меньше нагрузка на компьютер.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s window, in pixels.</source>
        <translation>Ширина окна игры, в пикселях.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s window, in pixels.</source>
        <translation>Высота окна игры, в пикселях.</translation>
    </message>
    <message>
        <source>Screen width in full screen, in pixels.</source>
        <translation>Ширина экрана в полноэкранном режиме, в пикселях.</translation>
    </message>
    <message>
        <source>Screen height in full screen, in pixels.</source>
        <translation>Высота экрана в полноэкранном режиме, в пикселях.</translation>
    </message>
    <message>
        <source>Colour depth in a window, in bits.</source>
        <translation>Глубина цвета в окне, в битах.</translation>
    </message>
    <message>
        <source>Colour depth in full screen, in bits.</source>
        <translation>Глубина цвета в полноэкранном режиме, в битах.</translation>
    </message>
    <message>
        <source>Screen brightness, 0 to 1.</source>
        <translation>Яркость экрана, от 0 до 1.</translation>
    </message>
    <message>
        <source>Screen contrast, 0 to 1.</source>
        <translation>Контраст экрана, от 0 до 1.</translation>
    </message>
    <message>
        <source>Screen gamma.</source>
        <translation>Гамма экрана.</translation>
    </message>
    <message>
        <source>Texture quality of the interface.</source>
        <translation>Качество текстур интерфейса.</translation>
    </message>
    <message>
        <source>Seconds before a silent connection is given up.</source>
        <translation>Секунд до разрыва молчащего соединения.</translation>
    </message>
    <message>
        <source>Seconds to wait for the first answer of a server.</source>
        <translation>Секунд ожидания первого ответа сервера.</translation>
    </message>
    <message>
        <source>Turns the sound on.</source>
        <translation>Включает звук.</translation>
    </message>
    <message>
        <source>The game&apos;s screen flash effects: brief flashes of colour over the picture.</source>
        <translation>Вспышки на экране игры: короткие цветные вспышки поверх картинки.</translation>
    </message>
    <message>
        <source>Protects keyboard input at login; often turned off under Wine.</source>
        <translation>Защита ввода с клавиатуры при входе; под Wine часто выключают.</translation>
    </message>
    <message>
        <source>Port of the engine&apos;s default address.</source>
        <translation>Порт адреса движка по умолчанию.</translation>
    </message>
    <message>
        <source>The engine&apos;s default player name; not your character&apos;s name.</source>
        <translation>Имя игрока движка по умолчанию; это не имя вашего персонажа.</translation>
    </message>
    <message>
        <source>Name of the engine&apos;s network protocol in its addresses.</source>
        <translation>Название сетевого протокола движка в его адресах.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s start screen, in pixels.</source>
        <translation>Ширина начального экрана игры, в пикселях.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s start screen, in pixels.</source>
        <translation>Высота начального экрана игры, в пикселях.</translation>
    </message>
    <message>
        <source>Frame rate below which the engine lowers detail to keep up.</source>
        <translation>Частота кадров, ниже которой движок снижает детализацию.</translation>
    </message>
    <message>
        <source>Lets the game use a joystick.</source>
        <translation>Разрешает игре использовать джойстик.</translation>
    </message>
    <message>
        <source>Most data per second the client accepts from the server, in bytes.</source>
        <translation>Наибольший поток данных от сервера к клиенту, байт в секунду.</translation>
    </message>
    <message>
        <source>For servers only: updates per second; no effect on the client.</source>
        <translation>Только для сервера: обновлений в секунду; на клиент не влияет.</translation>
    </message>
    <message>
        <source>Connection speed the game assumes, in bytes per second.</source>
        <translation>Скорость соединения, на которую рассчитывает игра, байт в секунду.</translation>
    </message>
    <message>
        <source>Local network speed the game assumes, in bytes per second.</source>
        <translation>Скорость локальной сети, на которую рассчитывает игра, байт в секунду.</translation>
    </message>
    <message>
        <source>A folder the engine searches for its packages (one per line).</source>
        <translation>Папка, где движок ищет свои пакеты (по одной в строке).</translation>
    </message>
    <message>
        <source>A kind of log message the engine leaves out (one per line).</source>
        <translation>Вид сообщений журнала, которые движок не пишет (по одному в строке).</translation>
    </message>
    <message>
        <source>For servers only: a package sent to clients (one per line); no effect on the client.</source>
        <translation>Только для сервера: пакет, который отдаётся клиентам (по одному в строке); на клиент не влияет.</translation>
    </message>
    <message>
        <source>For the level editor only: a package it loads (one per line); no effect on the game.</source>
        <translation>Только для редактора уровней: пакет, который он загружает (по одному в строке); на игру не влияет.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>1. Choose the game folder...</source>
        <translation>1.Укажите папку с игрой...</translation>
    </message>
    <message>
        <source>2. Save and encode</source>
        <translation>2.Сохранить и закодировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Set it to half of your RAM</source>
        <translation>Устанавливаем значение равное половине оперативки</translation>
    </message>
    <message>
        <source>Texture quality</source>
        <translation>Качество текстур</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Настройки окна</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>All settings...</source>
        <translation>Все настройки...</translation>
    </message>
    <message>
        <source>The work folder, where Quellmark keeps its working copies.
Click to open it in the file manager.</source>
        <translation>Рабочая папка, где Quellmark хранит свои рабочие копии.
Щёлкните, чтобы открыть её в файловом менеджере.</translation>
    </message>
    <message>
        <source>The work folder %1 could not be opened in a file manager. Open it yourself to look inside.</source>
        <translation>Не удалось открыть рабочую папку %1 в файловом менеджере. Откройте её сами, чтобы заглянуть внутрь.</translation>
    </message>
    <message>
        <source>This l2.ini is plain text, not encoded: it is saved as plain text.</source>
        <translation>Этот l2.ini — обычный текст, не закодирован: сохраняется текстом.</translation>
    </message>
    <message>
        <source>Less lag when turning the camera. Recommended: 6.0</source>
        <translation>Уменьшает тормоза при повороте камеры я ставлю 6.0</translation>
    </message>
    <message>
        <source>Every key of the loaded file: find one by name and change it, then save with “2. Save and encode”.</source>
        <translation>Все ключи загруженного файла: найдите ключ по имени, измените его и сохраните ссылкой «2.Сохранить и закодировать».</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>The field “%1” is empty, but the game reads only a whole number of megabytes here. Type, for example, “%2” and save again.</source>
        <translation>В поле «%1» поле пустое, а игра читает здесь только целое число мегабайт. Напишите, например, «%2» и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The field “%1” is empty, but the game reads only a number with a point here. Type, for example, “%2” and save again.</source>
        <translation>В поле «%1» поле пустое, а игра читает здесь только число с точкой. Напишите, например, «%2» и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a whole number of megabytes here. Type, for example, “%3” and save again.</source>
        <translation>В поле «%1» стоит «%2», а игра читает здесь только целое число мегабайт. Напишите, например, «%3» и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a number with a point here. Type, for example, “%3” and save again.</source>
        <translation>В поле «%1» стоит «%2», а игра читает здесь только число с точкой. Напишите, например, «%3» и сохраните ещё раз.</translation>
    </message>
</context>
<context>
    <name>OtherNumberQuestion</name>
    <message>
        <source>Keep %1</source>
        <translation>Оставить %1</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Использовать %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Your game&apos;s settings file has the format number %1, and you typed %2.
A game reads its settings file only in its own format: written with %2, the file may not be read by your game, which then starts with its default settings or does not start. Keep %1 unless your game&apos;s server asks for another number.</source>
        <translation>Номер формата файла настроек вашей игры — %1, а введён номер %2.
Игра читает файл настроек только в своём формате: записанный с номером %2 файл ваша игра может не прочитать и тогда запустится с настройками по умолчанию или не запустится вовсе. Оставьте %1, если сервер вашей игры не просит другой номер.</translation>
    </message>
</context>
<context>
    <name>PasteSettingsDialog</name>
    <message>
        <source>Paste settings</source>
        <translation>Вставка настроек</translation>
    </message>
    <message>
        <source>Paste the lines a server&apos;s guide gives for l2.ini: [Section] lines and Key=Value lines. Lines starting with “;” are left out.</source>
        <translation>Вставьте строки для l2.ini из инструкции сервера: строки [Секция] и строки Ключ=Значение. Строки, начинающиеся с «;», пропускаются.</translation>
    </message>
    <message>
        <source>What these lines do to l2.ini:</source>
        <translation>Что эти строки изменят в l2.ini:</translation>
    </message>
    <message>
        <source>Make these changes</source>
        <translation>Внести эти изменения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PastedSettings</name>
    <message>
        <source>Line %1: a section needs a name without “[” or “]”.</source>
        <translation>Строка %1: нужно имя секции без «[» и «]».</translation>
    </message>
    <message>
        <source>Line %1 is neither a [Section] line nor a Key=Value line.</source>
        <translation>Строка %1 — не строка [Секция] и не строка Ключ=Значение.</translation>
    </message>
    <message>
        <source>Line %1 has no key name before “=”.</source>
        <translation>В строке %1 нет имени ключа перед «=».</translation>
    </message>
    <message>
        <source>Line %1: “%2” cannot be a key name.</source>
        <translation>Строка %1: «%2» не может быть именем ключа.</translation>
    </message>
    <message>
        <source>Line %1 is a key line before any [Section] line.</source>
        <translation>Строка %1 — ключ до первой строки [Секция].</translation>
    </message>
    <message>
        <source>The text is longer than 100 KB: paste only the lines for l2.ini.</source>
        <translation>Текст длиннее 100 КБ: вставьте только строки для l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 holds control characters: paste the text of l2.ini only.</source>
        <translation>В строке %1 есть управляющие символы: вставьте только текст l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 writes %2 in [%3] a second time: add the lines of a list one by one with “Add a line” in the window.</source>
        <translation>Строка %1 задаёт %2 в [%3] второй раз: строки списка добавляйте по одной кнопкой «Добавить строку» в окне.</translation>
    </message>
    <message>
        <source>The text holds no Key=Value line under a [Section] line.</source>
        <translation>В тексте нет строк Ключ=Значение под строкой [Секция].</translation>
    </message>
    <message>
        <source>Line %1: l2.ini writes %2 in [%3] several times (a list): change its lines in the window.</source>
        <translation>Строка %1: в l2.ini %2 в [%3] записан несколько раз (список): меняйте его строки в окне.</translation>
    </message>
    <message>
        <source>Line %1: %2 in l2.ini takes %3, not “%4”.</source>
        <translation>Строка %1: %2 в l2.ini принимает %3, а не «%4».</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True или False</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>Line %1: %2 is a setting of the main window: set it there.</source>
        <translation>Строка %1: %2 — настройка главного окна: задайте её там.</translation>
    </message>
    <message>
        <source>Changed: %1 / %2: %3 → %4</source>
        <extracomment>A line of the list of what pasted lines do: section, key, value now, value pasted.</extracomment>
        <translation>Изменится: %1 / %2: %3 → %4</translation>
    </message>
    <message>
        <source>Added: %1 / %2 = %3</source>
        <translation>Добавится: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Added with a new section: %1 / %2 = %3</source>
        <translation>Добавится с новой секцией: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Unchanged: %1 / %2 = %3</source>
        <translation>Без изменений: %1 / %2 = %3</translation>
    </message>
</context>
<context>
    <name>RememberedChanges</name>
    <message>
        <source>The changes remembered for this game folder were made by another version of Quellmark or are damaged, so they are ignored.</source>
        <translation>Изменения, запомненные для этой папки игры, записаны другой версией Quellmark или повреждены, поэтому они не учитываются.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file no longer holds some of the changes you saved (a game update may have replaced it):</source>
        <translation>В файле настроек игры больше нет некоторых сохранённых вами изменений (возможно, его заменило обновление игры):</translation>
    </message>
    <message>
        <source>Set them again? They show in the window, and the game&apos;s file changes only when you save.</source>
        <translation>Вернуть их? Они появятся в окне, а файл игры изменится, только когда вы сохраните настройки.</translation>
    </message>
    <message>
        <source>Set them again</source>
        <translation>Вернуть их</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Забыть эти изменения</translation>
    </message>
</context>
<context>
    <name>RestoreAction</name>
    <message>
        <source>Undo the last save</source>
        <translation>Отменить последнее сохранение</translation>
    </message>
    <message>
        <source>Puts back %1 as it was before the last save.</source>
        <translation>Возвращает %1 таким, каким он был перед последним сохранением.</translation>
    </message>
    <message>
        <source>Put back the game&apos;s settings file %1 as it was before the last save?
The file as it is now is kept as %2, so this too can be undone.</source>
        <translation>Вернуть файл настроек игры %1 таким, каким он был перед последним сохранением?
Нынешний файл останется копией %2, так что и это можно будет отменить.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 has changed since Quellmark last wrote it (the game or an update wrote it since), so there is nothing to put back: that would undo their change, not yours.</source>
        <translation>Файл настроек игры %1 изменился после того, как Quellmark записал его в последний раз (его записала игра или обновление), поэтому возвращать нечего: это отменило бы их изменение, а не ваше.</translation>
    </message>
    <message>
        <source>Put back the saved version</source>
        <translation>Вернуть сохранённый вариант</translation>
    </message>
    <message>
        <source>Puts back %1 as your last save wrote it.</source>
        <translation>Возвращает %1 в том виде, в каком его записало последнее сохранение.</translation>
    </message>
</context>
<context>
    <name>SafetyDialogs</name>
    <message>
        <source>Another program (a game update, or the game itself) changed the game&apos;s settings file %1 since Quellmark loaded it. Saving now would take that change back, so nothing was saved.</source>
        <translation>Другая программа (обновление игры или сама игра) изменила файл настроек игры %1 после того, как Quellmark его загрузил. Сохранение сейчас отменило бы это изменение, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>Your changes:</source>
        <translation>Ваши изменения:</translation>
    </message>
    <message>
        <source>Load the file again as it is now and set your changes on it again? The game&apos;s file changes only when you save.</source>
        <translation>Загрузить файл заново в нынешнем виде и вернуть в него ваши изменения? Файл игры изменится, только когда вы сохраните настройки.</translation>
    </message>
    <message>
        <source>Load again with my changes</source>
        <translation>Загрузить заново с моими изменениями</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Quellmark loaded %1 again as the other program left it and set your changes on it again. Look them over, then save.</source>
        <translation>Quellmark заново загрузил %1 в том виде, в каком его оставила другая программа, и вернул в него ваши изменения. Проверьте их и сохраните.</translation>
    </message>
    <message>
        <source>These changes could not be set again; please make them again:</source>
        <translation>Эти изменения вернуть не удалось, внесите их заново:</translation>
    </message>
</context>
<context>
    <name>SettingsCatalogue</name>
    <message>
        <source>A bigger cache makes zones you have already visited load faster, but a cache of more than half your RAM makes the game crash with an error. Recommended: half your RAM.</source>
        <translation>выставляем 1/2 от RAM, будет меньше грузить зоны, в которых уже побывали. Если выставить больше, линейка вылетит с ошибкой.</translation>
    </message>
    <message>
        <source>Lowering Terrain from 8.0 to 6.0 cuts the lag when you turn the camera to the horizon, and unlike the game&apos;s own menu options it leaves the view distance looking the same. Recommended: 6.0.</source>
        <translation>Я только уменьшил Terrain с 8.0 до 6.0 - уменьшились тормоза при повороте камеры в горизонт. При этом, визуально вроде бы не уменьшилась дальность (в отл. от пунктов меню в самой игре).</translation>
    </message>
    <message>
        <source>Nothing in Lineage II looks better with detail textures, and they eat resources. Recommended: off.</source>
        <translation>не видел в Lineage2 ничего, стоившего включение этой опции, а ресурсы жрёт, FALSE</translation>
    </message>
    <message>
        <source>Trilinear filtering takes speed that a slow graphics card cannot spare. Recommended for a slow graphics card: off.</source>
        <translation>для медленных видюх FALSE</translation>
    </message>
    <message>
        <source>Triple buffering makes the game much faster on a graphics card with 128 MB of video memory or more. Recommended: on.</source>
        <translation>если видеопамяти 128 и более - ускоряет значительно!</translation>
    </message>
    <message>
        <source>Vertical sync makes each frame wait for the screen. At 30 fps or less it makes the game look smoother; above that it only slows the game down. Recommended: off, unless the game runs at 30 fps or less.</source>
        <translation>подробнее о том, что это такое - на форумах, посвящённых видеокартам. Если fps не больше 30 - наоборот, True зрительно снизит тормоза. Если больше - однозначно false</translation>
    </message>
    <message>
        <source>Mainly for slow graphics cards. A negative value makes distant textures sharper and adds lag; a positive value does the opposite. Below -1.5 (the old default) gains nothing, and above 1.0 everything blurs. Recommended: from -1.5 to 1.0.</source>
        <translation>(для медленных видюх)в минус - более резкие текстуры на более дальних объектах, больше тормозов. в плюс - наоборот. ниже -1.5 (было по умолчанию ) ставить нет смысла. больше 1.0 тоже, уж слишком всё размывается.</translation>
    </message>
    <message>
        <source>Cache size (MB)</source>
        <translation>Размер кеша(МБ)</translation>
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
        <translation>Запускать в полный экран</translation>
    </message>
    <message>
        <source>Use window frame</source>
        <translation>Использовать рамку</translation>
    </message>
    <message>
        <source>Pick the game&apos;s root folder.</source>
        <translation>Укажите корневую папку игры.</translation>
    </message>
    <message>
        <source>Screen flashes</source>
        <translation>Включить флеш окно</translation>
    </message>
    <message>
        <source>Before saving, you are asked for the format number. To find it, open the original ini file: it is the 3 digits at the end of its first line.</source>
        <translation>Перед сохранением, будет выведен диалог с запросом номера кодировки, его можно посмотреть если просто открыть стандартный ини файл и посмотреть 3 последнии цифры.</translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>Your changes are not saved yet:</source>
        <translation>Ваши изменения ещё не сохранены:</translation>
    </message>
    <message>
        <source>Save them before you leave?</source>
        <translation>Сохранить их перед выходом?</translation>
    </message>
    <message>
        <source>Save them before you load another folder?</source>
        <translation>Сохранить их перед загрузкой другой папки?</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Load without saving</source>
        <translation>Загрузить без сохранения</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
