<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddKeyDialog</name>
    <message>
        <source>Add a key</source>
        <translation>Adicionar chave</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A section l2.ini lacks is added at its end. A key the section already holds is shown instead of added twice.</source>
        <translation>Uma seção que o l2.ini não tem é adicionada ao final do arquivo. Uma chave que a seção já tem é mostrada em vez de ser adicionada duas vezes.</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Seção:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Chave:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>A section needs a name without “[” or “]”.</source>
        <translation>A seção precisa de um nome sem “[” nem “]”.</translation>
    </message>
    <message>
        <source>A key needs a name without “=”, “[”, “]” or “;”.</source>
        <translation>A chave precisa de um nome sem “=”, “[”, “]” nem “;”.</translation>
    </message>
    <message>
        <source>%1 is a setting of the main window: set it there.</source>
        <translation>%1 é uma configuração da janela principal: altere-a lá.</translation>
    </message>
    <message>
        <source>A value must be one line.</source>
        <translation>O valor deve ter uma só linha.</translation>
    </message>
</context>
<context>
    <name>AllSettings</name>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>AllSettingsWindow</name>
    <message>
        <source>All settings of l2.ini</source>
        <translation>Todas as configurações do l2.ini</translation>
    </message>
    <message>
        <source>Find a setting by section, key, value or description</source>
        <translation>Buscar por seção, chave, valor ou descrição</translation>
    </message>
    <message>
        <source>Enter or F2 edits the value, Enter confirms, Escape cancels, Ctrl+F finds. Changes are saved with &quot;Save and encode&quot; in the main window.</source>
        <translation>Enter ou F2 edita o valor, Enter confirma, Escape cancela, Ctrl+F busca. As alterações são salvas com “Salvar e codificar” na janela principal.</translation>
    </message>
    <message>
        <source>Put back the file&apos;s value</source>
        <translation>Restaurar valor do arquivo</translation>
    </message>
    <message>
        <source>Add a line</source>
        <translation>Adicionar linha</translation>
    </message>
    <message>
        <source>Remove the line</source>
        <translation>Remover linha</translation>
    </message>
    <message>
        <source>Nothing is loaded yet: click “1. Choose the game folder...” in the main window and choose the game&apos;s folder. Its settings then show here.</source>
        <translation>Nada foi carregado ainda: clique em “1. Escolha a pasta do jogo...” na janela principal e escolha a pasta do jogo. Em seguida, as configurações do jogo aparecerão aqui.</translation>
    </message>
    <message>
        <source>Add a key...</source>
        <translation>Adicionar chave...</translation>
    </message>
    <message>
        <source>Paste settings...</source>
        <translation>Colar configurações...</translation>
    </message>
</context>
<context>
    <name>ChangeList</name>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>(not in the file)</source>
        <translation>(não está no arquivo)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>One line of the list of changes a save will make: the setting&apos;s caption, its value in the file and the value the save writes.</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Alterações ao salvar:</translation>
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
        <translation>É executado pelo wine; a primeira execução pode levar um minuto.</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Parar (Esc)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Choose the Lineage II folder</source>
        <translation>Escolha a pasta do Lineage II</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>It is the 3 digits at the end of the file&apos;s first line: your game&apos;s file has %1.</source>
        <translation>São os 3 dígitos no fim da primeira linha do arquivo: o arquivo do seu jogo tem %1.</translation>
    </message>
    <message>
        <source>It is the 3 digits the file&apos;s first line will end with.</source>
        <translation>São os 3 dígitos com que a primeira linha do arquivo vai terminar.</translation>
    </message>
    <message>
        <source>Enter the format number</source>
        <translation>Digite o número do formato</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, not encoded, and is saved as plain text: no format number is needed. Save these changes?</source>
        <translation>O arquivo de configurações do jogo é texto simples, sem codificação, e será salvo como texto simples: o número do formato não é necessário. Salvar estas alterações?</translation>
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
        <translation>o codificador embutido</translation>
    </message>
    <message>
        <source>put %1 into Quellmark&apos;s work folder (%2)</source>
        <translation>coloque %1 na pasta de trabalho do Quellmark (%2)</translation>
    </message>
    <message>
        <source>your server&apos;s %1</source>
        <translation>o %1 do seu servidor</translation>
    </message>
    <message>
        <source>the %1 that fits your game</source>
        <translation>o %1 compatível com o seu jogo</translation>
    </message>
    <message>
        <source>the %1 you loaded the settings with</source>
        <translation>o %1 com que você carregou as configurações</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not changed.</source>
        <translation>O arquivo de configurações do jogo não foi alterado.</translation>
    </message>
    <message>
        <source>The game&apos;s settings from the folder %1 were not loaded.</source>
        <translation>As configurações do jogo da pasta %1 não foram carregadas.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>As configurações não foram salvas.</translation>
    </message>
    <message>
        <source>The codec tool %1 is not in Quellmark&apos;s work folder:
%2

Put %1 into this folder and try again.</source>
        <translation>O codificador %1 não está na pasta de trabalho do Quellmark:
%2

Coloque o %1 nessa pasta e tente novamente.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to create.</source>
        <translation>O %1 não foi iniciado: nenhum arquivo foi indicado para ele criar.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1 before starting %2. Remove it yourself and try again.</source>
        <translation>Não foi possível apagar o arquivo antigo %1 antes de iniciar o %2. Apague-o você mesmo e tente novamente.</translation>
    </message>
    <message>
        <source>%1 was stopped at your request; what it had written was removed.</source>
        <translation>O %1 foi interrompido a seu pedido; o que ele já tinha gravado foi apagado.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s and was stopped. Run it yourself in the folder
%3
to see what keeps it from working, and try again.</source>
        <translation>O %1 não terminou em %2 s e foi interrompido. Execute-o você mesmo na pasta
%3
para ver o que o impede de funcionar e tente novamente.</translation>
    </message>
    <message>
        <source>Could not start %1 (%2). Check that it is a working program and that the folder
%3
exists, and try again.</source>
        <translation>Não foi possível iniciar o %1 (%2). Verifique se é um programa funcional e se a pasta
%3
existe, e tente novamente.</translation>
    </message>
    <message>
        <source>%1 crashed before finishing its work. Check that it is a working codec tool, and try again.</source>
        <translation>O %1 fechou inesperadamente antes de terminar o trabalho. Verifique se é um codificador funcional e tente novamente.</translation>
    </message>
    <message>
        <source>Could not run the codec tool: internal error. Try again.</source>
        <translation>Não foi possível executar o codificador: erro interno. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit Windows program. It ended through wine (exit code %2) but did not create the file %3: wine on this system seems unable to run 32-bit programs. Install the 32-bit part of wine; on Debian and Ubuntu the commands are
%4
Then try again.</source>
        <translation>O %1 é um programa de Windows de 32 bits. Ele foi executado pelo wine e terminou (código de saída %2), mas não criou o arquivo %3: parece que o wine deste sistema não executa programas de 32 bits. Instale a parte de 32 bits do wine; no Debian e no Ubuntu os comandos são
%4
Depois tente novamente.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but did not create the file %3. Check that it is the right tool for this file, and try again.</source>
        <translation>O %1 terminou (código de saída %2), mas não criou o arquivo %3. Verifique se é a ferramenta certa para esse arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is empty. Check that it is the right tool for this file, and try again.</source>
        <translation>O %1 terminou (código de saída %2), mas o arquivo %3 está vazio. Verifique se é a ferramenta certa para esse arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>%1 reported an error (exit code %2), so what it wrote is not used.</source>
        <translation>O %1 informou um erro (código de saída %2), então o que ele gravou não é usado.</translation>
    </message>
    <message>
        <source>The last lines %1 printed:
%2</source>
        <translation>As últimas linhas que o %1 exibiu:
%2</translation>
    </message>
    <message>
        <source>%1 is a Windows program. Running it on this system takes wine, which was not found (it is looked for in the folders listed in PATH). Install wine and try again.</source>
        <translation>O %1 é um programa de Windows. Para executá-lo neste sistema é preciso o wine, que não foi encontrado (ele é procurado nas pastas listadas no PATH). Instale o wine e tente novamente.</translation>
    </message>
    <message>
        <source>The file %1 in the folder
%2
cannot be run: it is not a Windows program and it is not marked as executable. Put the real %1 into this folder and try again.</source>
        <translation>O arquivo %1 na pasta
%2
não pode ser executado: não é um programa de Windows nem está marcado como executável. Coloque o %1 verdadeiro nessa pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The built-in codec was stopped at your request; what it had written was removed.</source>
        <translation>O codificador embutido foi interrompido a seu pedido; o que ele já tinha gravado foi apagado.</translation>
    </message>
    <message>
        <source>%1 was not started: no file was named for it to read or create.</source>
        <translation>%1 não foi iniciado: nenhum arquivo foi indicado para ele ler ou criar.</translation>
    </message>
    <message>
        <source>Could not remove the old file %1. Remove it yourself and try again.</source>
        <translation>Não foi possível apagar o arquivo antigo %1. Apague-o você mesmo e tente novamente.</translation>
    </message>
    <message>
        <source>Could not read the file %1. Check that no other program is holding it, and try again.</source>
        <translation>Não foi possível ler o arquivo %1. Verifique se nenhum outro programa está usando esse arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>Could not write the file %1. Check that Quellmark&apos;s work folder is writable and the disk has free space, and try again.</source>
        <translation>Não foi possível gravar o arquivo %1. Verifique se é possível gravar na pasta de trabalho do Quellmark e se há espaço livre no disco, e tente novamente.</translation>
    </message>
    <message>
        <source>%1 could not do its work: internal error. Try again.</source>
        <translation>%1 não conseguiu fazer o trabalho: erro interno. Tente novamente.</translation>
    </message>
    <message>
        <source>The file %1 is too short to be an encoded settings file: it is cut off, or it is not the game&apos;s settings file.</source>
        <translation>O arquivo %1 é curto demais para ser um arquivo de configurações codificado: ele está cortado ou não é o arquivo de configurações do jogo.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: after its header it does not hold a whole number of 128-byte blocks.</source>
        <translation>O arquivo %1 está cortado ou danificado: depois do cabeçalho ele não tem um número inteiro de blocos de 128 bytes.</translation>
    </message>
    <message>
        <source>The file %1 is encoded with a key %2 does not know: some servers encode their files that way.</source>
        <translation>O arquivo %1 está codificado com uma chave que %2 não conhece: alguns servidores codificam os arquivos assim.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the settings size written in it is too large for the game&apos;s settings file.</source>
        <translation>O arquivo %1 está danificado: o tamanho das configurações gravado nele é grande demais para o arquivo de configurações do jogo.</translation>
    </message>
    <message>
        <source>The file %1 is cut off or damaged: its compressed settings end too early.</source>
        <translation>O arquivo %1 está cortado ou danificado: as configurações compactadas terminam antes do esperado.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its compressed settings are longer than the file itself says.</source>
        <translation>O arquivo %1 está danificado: as configurações compactadas são maiores do que o próprio arquivo diz.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its settings cannot be unpacked.</source>
        <translation>O arquivo %1 está danificado: não é possível descompactar as configurações.</translation>
    </message>
    <message>
        <source>The file %1 could not be decoded.</source>
        <translation>Não foi possível decodificar o arquivo %1.</translation>
    </message>
    <message>
        <source>%1 and load the settings again.</source>
        <translation>%1 e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>If the game starts with this file, it is encoded in a way %1 cannot handle: %2. If not, restore the file from the backup %3 or start the game so that it writes the file again. Then load the settings again.</source>
        <translation>Se o jogo abrir com esse arquivo, ele está codificado de uma forma que %1 não consegue processar: %2. Se não abrir, restaure o arquivo a partir do backup %3 ou abra o jogo para que ele grave o arquivo novamente. Depois carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>The file %1 is too large for the game&apos;s settings file.</source>
        <translation>O arquivo %1 é grande demais para o arquivo de configurações do jogo.</translation>
    </message>
    <message>
        <source>The file %1 could not be encoded.</source>
        <translation>Não foi possível codificar o arquivo %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is encoded with the game&apos;s own key. %2 can read it but cannot encode it so that this game reads it: the private half of the game&apos;s key is not published. To save the settings, %3 and save again.</source>
        <translation>O arquivo de configurações do jogo %1 está codificado com a chave do próprio jogo. %2 consegue lê-lo, mas não consegue codificá-lo de forma que este jogo o leia: a metade privada da chave do jogo não foi publicada. Para salvar as configurações, %3 e salve novamente.</translation>
    </message>
    <message>
        <source>%1 cannot write the settings file so that your game reads it. %2 %3 and save again.</source>
        <translation>%1 não consegue gravar o arquivo de configurações de forma que o seu jogo o leia. %2 %3 e salve novamente.</translation>
    </message>
    <message>
        <source>is decoding the game&apos;s settings file</source>
        <translation>está decodificando o arquivo de configurações do jogo</translation>
    </message>
    <message>
        <source>is encoding the game&apos;s settings file</source>
        <translation>está codificando o arquivo de configurações do jogo</translation>
    </message>
    <message>
        <source>is checking the encoded file</source>
        <translation>está verificando o arquivo codificado</translation>
    </message>
    <message>
        <source>The folder %1 has no game settings file %2. Choose the folder the game is installed in (the one that holds the system folder), and load the settings again.</source>
        <translation>A pasta %1 não tem o arquivo de configurações do jogo %2. Escolha a pasta onde o jogo está instalado (a que tem a pasta system) e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>The program is in the game folder %1, beside the game&apos;s settings file, so its working copy would be that very file. The game&apos;s file was not touched. Move the program (with %2, if you have it) to a folder of its own and load the settings again.</source>
        <translation>O programa está na pasta do jogo %1, ao lado do arquivo de configurações do jogo, então a cópia de trabalho dele seria esse mesmo arquivo. O arquivo do jogo não foi modificado. Mova o programa (com o %2, se você o tiver) para uma pasta própria e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>Could not remove the old working file %1. Check that Quellmark&apos;s work folder is writable, and load the settings again.</source>
        <translation>Não foi possível apagar o arquivo de trabalho antigo %1. Verifique se é possível gravar na pasta de trabalho do Quellmark e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>Could not copy the game&apos;s settings file %1 into Quellmark&apos;s work folder %2. Check that the game&apos;s file is readable, that Quellmark&apos;s work folder is writable and that the disk has free space, and load the settings again.</source>
        <translation>Não foi possível copiar o arquivo de configurações do jogo %1 para a pasta de trabalho do Quellmark %2. Verifique se é possível ler o arquivo do jogo, se é possível gravar na pasta de trabalho do Quellmark e se há espaço livre no disco, e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>Could not read the copy of the game&apos;s settings file %1. Check Quellmark&apos;s work folder and load the settings again.</source>
        <translation>Não foi possível ler a cópia do arquivo de configurações do jogo %1. Verifique a pasta de trabalho do Quellmark e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>%1 did not decode the settings file. %2</source>
        <translation>%1 não decodificou o arquivo de configurações. %2</translation>
    </message>
    <message>
        <source>Check that %1 fits your version of the game, and load the settings again.</source>
        <translation>Verifique se %1 é compatível com a sua versão do jogo e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>Could not read the decoded file %1. Check that no other program is holding it, and load the settings again.</source>
        <translation>Não foi possível ler o arquivo decodificado %1. Verifique se nenhum outro programa está usando esse arquivo e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>The file %1 that %2 left does not look like decoded game settings: it has no section such as [Name]. Check that %2 fits your version of the game, and load the settings again.</source>
        <translation>O arquivo %1 deixado por %2 não parece ter configurações do jogo decodificadas: não há nenhuma seção como [Nome]. Verifique se %2 é compatível com a sua versão do jogo e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>Loading stopped. The settings on screen and the game&apos;s file were not changed.</source>
        <translation>Carregamento interrompido. As configurações na tela e o arquivo do jogo não foram alterados.</translation>
    </message>
    <message>
        <source>Load the game&apos;s settings first: click “1. Choose the game folder...” and choose the game&apos;s folder. There is nothing to save yet; the game&apos;s file was not changed.</source>
        <translation>Carregue primeiro as configurações do jogo: clique em “1. Escolha a pasta do jogo...” e escolha a pasta do jogo. Ainda não há nada para salvar; o arquivo do jogo não foi alterado.</translation>
    </message>
    <message>
        <source>Saving stopped.</source>
        <translation>Salvamento interrompido.</translation>
    </message>
    <message>
        <source>%1 did not encode the settings file. %2</source>
        <translation>%1 não codificou o arquivo de configurações. %2</translation>
    </message>
    <message>
        <source>The encoded file %1 could not be read or does not look like the game&apos;s settings file, so the game&apos;s file was not changed. Check %2 and save again.</source>
        <translation>Não foi possível ler o arquivo codificado %1, ou ele não parece ser o arquivo de configurações do jogo, então o arquivo do jogo não foi alterado. Verifique %2 e salve novamente.</translation>
    </message>
    <message>
        <source>%1 did not encode the whole file: decoded back, it differs from what was written. Check that the disk has free space, and save again.</source>
        <translation>%1 não codificou o arquivo inteiro: decodificado de volta, ele é diferente do que foi gravado. Verifique se há espaço livre no disco e salve novamente.</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Configurações salvas em %1</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there, so the new settings were not written anywhere. Load the game&apos;s settings again and save again.</source>
        <translation>O arquivo de configurações do jogo %1 não está mais lá, então as novas configurações não foram gravadas em lugar nenhum. Carregue outra vez as configurações do jogo e salve novamente.</translation>
    </message>
    <message>
        <source>%1 is now a folder or something else, not a file, so the new settings were not written. Check the game folder and load the settings again.</source>
        <translation>%1 agora é uma pasta ou outra coisa, não um arquivo, então as novas configurações não foram gravadas. Verifique a pasta do jogo e carregue as configurações novamente.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is read-only, so it was not changed. Allow writing to it (clear its “read-only” attribute) and save again.</source>
        <translation>O arquivo de configurações do jogo %1 é somente leitura, então não foi alterado. Permita gravar nele (desmarque o atributo “somente leitura”) e salve novamente.</translation>
    </message>
    <message>
        <source>Windows does not allow writing to the game&apos;s settings file %1, so it was not changed. Allow writing to it (for example, run Quellmark as administrator) and save again.</source>
        <translation>O Windows não permite gravar no arquivo de configurações do jogo %1, então ele não foi alterado. Permita gravar nele (por exemplo, execute o Quellmark como administrador) e salve novamente.</translation>
    </message>
    <message>
        <source>The backup %1 is open in another program, so the game&apos;s settings file was not changed. Close that program and save again.</source>
        <translation>O backup %1 está aberto em outro programa, então o arquivo de configurações do jogo não foi alterado. Feche esse programa e salve novamente.</translation>
    </message>
    <message>
        <source>Could not write the backup %1, so the game&apos;s settings file was not changed. Check that the folder %2 is writable and the disk has free space, and save again.</source>
        <translation>Não foi possível gravar o backup %1, então o arquivo de configurações do jogo não foi alterado. Verifique se é possível gravar na pasta %2 e se há espaço livre no disco, e salve novamente.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is open in another program (the game, for example), so it was not changed. Close that program and save again.</source>
        <translation>O arquivo de configurações do jogo %1 está aberto em outro programa (o jogo, por exemplo), então não foi alterado. Feche esse programa e salve novamente.</translation>
    </message>
    <message>
        <source>Could not write the new settings file into the folder %1, so the game&apos;s file was not changed. Check that this folder is writable and the disk has free space, and save again.</source>
        <translation>Não foi possível gravar o novo arquivo de configurações na pasta %1, então o arquivo do jogo não foi alterado. Verifique se é possível gravar nessa pasta e se há espaço livre no disco, e salve novamente.</translation>
    </message>
    <message>
        <source>Nothing has changed since the load, so there is nothing to save. The game&apos;s file is unchanged.</source>
        <translation>Nada mudou desde o carregamento, então não há nada para salvar. O arquivo do jogo não foi alterado.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file was not restored.
%1
The file %2 is unchanged.</source>
        <translation>O arquivo de configurações do jogo não foi restaurado.
%1
O arquivo %2 não foi alterado.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is missing.</source>
        <translation>A cópia guardada antes do último salvamento, %1, não existe.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, cannot be read.</source>
        <translation>Não é possível ler a cópia guardada antes do último salvamento, %1.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not an encoded game settings file.</source>
        <translation>A cópia guardada antes do último salvamento, %1, não é um arquivo de configurações do jogo codificado.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 cannot be read.</source>
        <translation>Não é possível ler o arquivo de configurações do jogo %1.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file %1 is no longer there.</source>
        <translation>O arquivo de configurações do jogo %1 não está mais lá.</translation>
    </message>
    <message>
        <source>There is nothing to restore: no save has replaced the game&apos;s settings file since Quellmark started.</source>
        <translation>Não há nada para restaurar: nenhum salvamento substituiu o arquivo de configurações do jogo desde que o Quellmark foi aberto.</translation>
    </message>
    <message>
        <source>Restored %1 as it was before the last save.</source>
        <translation>%1 foi restaurado como estava antes do último salvamento.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is plain text, but the file %1 written for it no longer reads as text: a value holds a control character. Remove it and save again.</source>
        <translation>O arquivo de configurações do jogo é texto simples, mas o arquivo %1 gravado para ele não é mais lido como texto: um valor tem um caractere de controle. Remova esse caractere e salve novamente.</translation>
    </message>
    <message>
        <source>The copy kept before the last save, %1, is not the game&apos;s settings file as plain text.</source>
        <translation>A cópia guardada antes do último salvamento, %1, não é o arquivo de configurações do jogo em texto simples.</translation>
    </message>
    <message>
        <source>%1 ended (exit code %2) but the file %3 is not encoded: it does not start with the Lineage2Ver header. Check the format number and try again.</source>
        <translation>O %1 terminou (código de saída %2), mas o arquivo %3 não está codificado: ele não começa com o cabeçalho Lineage2Ver. Verifique o número do formato e tente novamente.</translation>
    </message>
    <message>
        <source>The file %1 does not look like the game&apos;s encoded settings file: it does not start with the Lineage2Ver header and a format number.</source>
        <translation>O arquivo %1 não parece ser o arquivo de configurações codificado do jogo: ele não começa com o cabeçalho Lineage2Ver e um número do formato.</translation>
    </message>
    <message>
        <source>The file %1 has the format number %2; %3 knows format numbers %4.</source>
        <translation>O arquivo %1 tem o número do formato %2; %3 conhece os números do formato %4.</translation>
    </message>
    <message>
        <source>%1 knows only format numbers %2, not “%3”.</source>
        <translation>%1 só conhece os números do formato %2, não “%3”.</translation>
    </message>
    <message>
        <source>The format number “%1” will not do: it must have three digits, for example “413”. Type the number again.</source>
        <translation>O número do formato “%1” não é válido: ele deve ter três dígitos, por exemplo “413”. Digite o número novamente.</translation>
    </message>
    <message>
        <source>The format number “%1” is not supported by %2: it knows only format numbers %3 (your game&apos;s file has %4). Type a number from %5 to %6, or %7.</source>
        <translation>O número do formato “%1” não é aceito por %2: ele só conhece os números do formato %3 (o arquivo do seu jogo tem %4). Digite um número de %5 a %6, ou %7.</translation>
    </message>
    <message>
        <source>Check the format number and save again.</source>
        <translation>Verifique o número do formato e salve novamente.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Welcome to %1, which makes the Lineage II ini file easier to edit. It was written by Tervane. Its website is %2, and ideas and wishes are welcome at %3.</source>
        <translation>Bem-vindo ao %1, que facilita a edição do arquivo ini do Lineage II. Feito por Tervane. O site é %2; envie ideias e sugestões para %3.</translation>
    </message>
</context>
<context>
    <name>KeyDescriptions</name>
    <message>
        <source>Memory the game keeps for zones already seen, in MB.</source>
        <translation>Memória que o jogo reserva para zonas já vistas, em MB.</translation>
    </message>
    <message>
        <source>How far the land is drawn; less is faster.</source>
        <translation>Até onde o terreno é desenhado; menos é mais rápido.</translation>
    </message>
    <message>
        <source>Extra fine textures up close.</source>
        <translation>Texturas de detalhe extras de perto.</translation>
    </message>
    <message>
        <source>Texture quality of the land.</source>
        <translation>Qualidade das texturas do terreno.</translation>
    </message>
    <message>
        <source>Texture quality of weapons.</source>
        <translation>Qualidade das texturas das armas.</translation>
    </message>
    <message>
        <source>Smoother texture filtering; slower on weak cards.</source>
        <translation>Filtragem de texturas mais suave; mais lenta em placas de vídeo fracas.</translation>
    </message>
    <message>
        <source>Texture quality of characters.</source>
        <translation>Qualidade das texturas dos personagens.</translation>
    </message>
    <message>
        <source>Three frame buffers: smoother with enough video memory.</source>
        <translation>Três buffers de imagem: mais fluido com memória de vídeo suficiente.</translation>
    </message>
    <message>
        <source>Texture quality of buildings and objects.</source>
        <translation>Qualidade das texturas de prédios e objetos.</translation>
    </message>
    <message>
        <source>Texture quality of the map.</source>
        <translation>Qualidade das texturas do mapa.</translation>
    </message>
    <message>
        <source>Quality of the light maps.</source>
        <translation>Qualidade dos mapas de luz.</translation>
    </message>
    <message>
        <source>Waits for the screen&apos;s refresh before each frame.</source>
        <translation>Espera a atualização da tela antes de cada quadro.</translation>
    </message>
    <message>
        <source>Negative: sharper distant textures; positive: blurrier, faster.</source>
        <translation>Negativo: texturas distantes mais nítidas; positivo: mais borradas, mais rápido.</translation>
    </message>
    <message>
        <source>Starts the game in full screen.</source>
        <translation>Inicia o jogo em tela cheia.</translation>
    </message>
    <message>
        <source>Draws a frame around the game&apos;s window.</source>
        <translation>Desenha uma borda em volta da janela do jogo.</translation>
    </message>
    <message>
        <source>Address of the login server the client connects to.</source>
        <translation>Endereço do servidor de login ao qual o cliente se conecta.</translation>
    </message>
    <message>
        <source>Address of the login server (newer clients).</source>
        <translation>Endereço do servidor de login (clientes mais novos).</translation>
    </message>
    <message>
        <source>Hardware transform and lighting; turn off under Wine if the game fails.</source>
        <translation>Transformação e iluminação por hardware; desligue no Wine se o jogo falhar.</translation>
    </message>
    <message>
        <source>Hardware vertex shaders; turn off under Wine if the game fails.</source>
        <translation>Vertex shaders por hardware; desligue no Wine se o jogo falhar.</translation>
    </message>
    <message>
        <source>Screen refresh rate in full screen, in Hz.</source>
        <translation>Taxa de atualização em tela cheia, em Hz.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level: sharper textures at an angle.</source>
        <translation>Nível de filtragem anisotrópica: texturas mais nítidas em ângulo.</translation>
    </message>
    <message>
        <source>Less delay between the mouse and the picture.</source>
        <translation>Menos atraso entre o mouse e a imagem.</translation>
    </message>
    <message>
        <source>Loads textures ahead of time.</source>
        <translation>Carrega as texturas com antecedência.</translation>
    </message>
    <message>
        <source>Which graphics card to use (-1: the default).</source>
        <translation>Qual placa de vídeo usar (-1: a padrão).</translation>
    </message>
    <message>
        <source>Uses DesiredRefreshRate instead of the desktop&apos;s rate.</source>
        <translation>Usa DesiredRefreshRate em vez da taxa da área de trabalho.</translation>
    </message>
    <message>
        <source>Cube-map reflections.</source>
        <translation>Reflexos com mapas cúbicos.</translation>
    </message>
    <message>
        <source>Highest pixel shader version used.</source>
        <translation>Versão mais alta de pixel shader usada.</translation>
    </message>
    <message>
        <source>Highest vertex shader version used.</source>
        <translation>Versão mais alta de vertex shader usada.</translation>
    </message>
    <message>
        <source>Anisotropic filtering level of the OpenGL renderer.</source>
        <translation>Nível de filtragem anisotrópica do renderizador OpenGL.</translation>
    </message>
    <message>
        <source>Less mouse delay with the OpenGL renderer.</source>
        <translation>Menos atraso do mouse com o renderizador OpenGL.</translation>
    </message>
    <message>
        <source>How many sounds play at once.</source>
        <translation>Quantos sons tocam ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Music volume, 0 to 1.</source>
        <translation>Volume da música, de 0 a 1.</translation>
    </message>
    <message>
        <source>Sound effects volume, 0 to 1.</source>
        <translation>Volume dos efeitos sonoros, de 0 a 1.</translation>
    </message>
    <message>
        <source>Ambient sound volume, 0 to 1.</source>
        <translation>Volume do som ambiente, de 0 a 1.</translation>
    </message>
    <message>
        <source>EAX sound effects of the sound card.</source>
        <translation>Efeitos sonoros EAX da placa de som.</translation>
    </message>
    <message>
        <source>Positional 3D sound.</source>
        <translation>Som 3D posicional.</translation>
    </message>
    <message>
        <source>Lower sound quality, less work for the computer.</source>
        <translation>Som de menor qualidade, menos trabalho para o computador.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s window, in pixels.</source>
        <translation>Largura da janela do jogo, em pixels.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s window, in pixels.</source>
        <translation>Altura da janela do jogo, em pixels.</translation>
    </message>
    <message>
        <source>Screen width in full screen, in pixels.</source>
        <translation>Largura em tela cheia, em pixels.</translation>
    </message>
    <message>
        <source>Screen height in full screen, in pixels.</source>
        <translation>Altura em tela cheia, em pixels.</translation>
    </message>
    <message>
        <source>Colour depth in a window, in bits.</source>
        <translation>Profundidade de cor em janela, em bits.</translation>
    </message>
    <message>
        <source>Colour depth in full screen, in bits.</source>
        <translation>Profundidade de cor em tela cheia, em bits.</translation>
    </message>
    <message>
        <source>Screen brightness, 0 to 1.</source>
        <translation>Brilho da tela, de 0 a 1.</translation>
    </message>
    <message>
        <source>Screen contrast, 0 to 1.</source>
        <translation>Contraste da tela, de 0 a 1.</translation>
    </message>
    <message>
        <source>Screen gamma.</source>
        <translation>Gama da tela.</translation>
    </message>
    <message>
        <source>Texture quality of the interface.</source>
        <translation>Qualidade das texturas da interface.</translation>
    </message>
    <message>
        <source>Seconds before a silent connection is given up.</source>
        <translation>Segundos até desistir de uma conexão sem resposta.</translation>
    </message>
    <message>
        <source>Seconds to wait for the first answer of a server.</source>
        <translation>Segundos de espera pela primeira resposta de um servidor.</translation>
    </message>
    <message>
        <source>Turns the sound on.</source>
        <translation>Liga o som.</translation>
    </message>
    <message>
        <source>The game&apos;s screen flash effects: brief flashes of colour over the picture.</source>
        <translation>Efeitos de flash de tela do jogo: breves lampejos de cor sobre a imagem.</translation>
    </message>
    <message>
        <source>Protects keyboard input at login; often turned off under Wine.</source>
        <translation>Proteção da digitação no login; costuma ser desligada no Wine.</translation>
    </message>
    <message>
        <source>Port of the engine&apos;s default address.</source>
        <translation>Porta do endereço padrão do motor do jogo.</translation>
    </message>
    <message>
        <source>The engine&apos;s default player name; not your character&apos;s name.</source>
        <translation>Nome de jogador padrão do motor do jogo; não é o nome do seu personagem.</translation>
    </message>
    <message>
        <source>Name of the engine&apos;s network protocol in its addresses.</source>
        <translation>Nome do protocolo de rede do motor do jogo nos seus endereços.</translation>
    </message>
    <message>
        <source>Width of the game&apos;s start screen, in pixels.</source>
        <translation>Largura da tela inicial do jogo, em pixels.</translation>
    </message>
    <message>
        <source>Height of the game&apos;s start screen, in pixels.</source>
        <translation>Altura da tela inicial do jogo, em pixels.</translation>
    </message>
    <message>
        <source>Frame rate below which the engine lowers detail to keep up.</source>
        <translation>Taxa de quadros abaixo da qual o motor do jogo reduz os detalhes.</translation>
    </message>
    <message>
        <source>Lets the game use a joystick.</source>
        <translation>Permite que o jogo use um joystick.</translation>
    </message>
    <message>
        <source>Most data per second the client accepts from the server, in bytes.</source>
        <translation>Máximo de dados por segundo que o cliente aceita do servidor, em bytes.</translation>
    </message>
    <message>
        <source>For servers only: updates per second; no effect on the client.</source>
        <translation>Só para servidores: atualizações por segundo; não tem efeito no cliente.</translation>
    </message>
    <message>
        <source>Connection speed the game assumes, in bytes per second.</source>
        <translation>Velocidade de conexão que o jogo considera, em bytes por segundo.</translation>
    </message>
    <message>
        <source>Local network speed the game assumes, in bytes per second.</source>
        <translation>Velocidade da rede local que o jogo considera, em bytes por segundo.</translation>
    </message>
    <message>
        <source>A folder the engine searches for its packages (one per line).</source>
        <translation>Uma pasta onde o motor do jogo procura seus pacotes (uma por linha).</translation>
    </message>
    <message>
        <source>A kind of log message the engine leaves out (one per line).</source>
        <translation>Um tipo de mensagem de log que o motor do jogo omite (um por linha).</translation>
    </message>
    <message>
        <source>For servers only: a package sent to clients (one per line); no effect on the client.</source>
        <translation>Só para servidores: um pacote enviado aos clientes (um por linha); não tem efeito no cliente.</translation>
    </message>
    <message>
        <source>For the level editor only: a package it loads (one per line); no effect on the game.</source>
        <translation>Só para o editor de níveis: um pacote que ele carrega (um por linha); não tem efeito no jogo.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>1. Choose the game folder...</source>
        <translation>1. Escolha a pasta do jogo...</translation>
    </message>
    <message>
        <source>2. Save and encode</source>
        <translation>2. Salvar e codificar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Set it to half of your RAM</source>
        <translation>Use metade da sua RAM</translation>
    </message>
    <message>
        <source>Texture quality</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Window settings</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>This l2.ini is plain text, not encoded: it is saved as plain text.</source>
        <translation>Este l2.ini é texto simples, sem codificação: é salvo como texto simples.</translation>
    </message>
    <message>
        <source>The work folder, where Quellmark keeps its working copies.
Click to open it in the file manager.</source>
        <translation>Pasta de trabalho: onde o Quellmark guarda suas cópias.
Clique para abri-la no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>The work folder %1 could not be opened in a file manager. Open it yourself to look inside.</source>
        <translation>Não foi possível abrir a pasta de trabalho %1 em um gerenciador de arquivos. Abra-a você mesmo para ver o conteúdo.</translation>
    </message>
    <message>
        <source>All settings...</source>
        <translation>Todas as configurações...</translation>
    </message>
    <message>
        <source>Less lag when turning the camera. Recommended: 6.0</source>
        <translation>Menos lag ao girar a câmera. Recomendado: 6.0</translation>
    </message>
    <message>
        <source>Every key of the loaded file: find one by name and change it, then save with “2. Save and encode”.</source>
        <translation>Todas as chaves do arquivo carregado: encontre uma pelo nome, altere e salve com “2. Salvar e codificar”.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>The field “%1” is empty, but the game reads only a whole number of megabytes here. Type, for example, “%2” and save again.</source>
        <translation>O campo “%1” está vazio, mas o jogo só lê aqui um número inteiro de megabytes. Digite, por exemplo, “%2” e salve novamente.</translation>
    </message>
    <message>
        <source>The field “%1” is empty, but the game reads only a number with a point here. Type, for example, “%2” and save again.</source>
        <translation>O campo “%1” está vazio, mas o jogo só lê aqui um número com ponto decimal. Digite, por exemplo, “%2” e salve novamente.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a whole number of megabytes here. Type, for example, “%3” and save again.</source>
        <translation>O campo “%1” tem “%2”, mas o jogo só lê aqui um número inteiro de megabytes. Digite, por exemplo, “%3” e salve novamente.</translation>
    </message>
    <message>
        <source>The field “%1” holds “%2”, but the game reads only a number with a point here. Type, for example, “%3” and save again.</source>
        <translation>O campo “%1” tem “%2”, mas o jogo só lê aqui um número com ponto decimal. Digite, por exemplo, “%3” e salve novamente.</translation>
    </message>
</context>
<context>
    <name>OtherNumberQuestion</name>
    <message>
        <source>Keep %1</source>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Your game&apos;s settings file has the format number %1, and you typed %2.
A game reads its settings file only in its own format: written with %2, the file may not be read by your game, which then starts with its default settings or does not start. Keep %1 unless your game&apos;s server asks for another number.</source>
        <translation>O arquivo de configurações do seu jogo tem o número do formato %1, e você digitou %2.
O jogo só lê o arquivo de configurações no próprio formato: gravado com %2, o arquivo pode não ser lido pelo seu jogo, que então abre com as configurações padrão ou nem abre. Mantenha %1, a menos que o servidor do seu jogo peça outro número.</translation>
    </message>
</context>
<context>
    <name>PasteSettingsDialog</name>
    <message>
        <source>Paste settings</source>
        <translation>Colar configurações</translation>
    </message>
    <message>
        <source>Paste the lines a server&apos;s guide gives for l2.ini: [Section] lines and Key=Value lines. Lines starting with “;” are left out.</source>
        <translation>Cole as linhas que o guia do servidor indica para o l2.ini: linhas [Seção] e linhas Chave=Valor. Linhas que começam com “;” são ignoradas.</translation>
    </message>
    <message>
        <source>What these lines do to l2.ini:</source>
        <translation>O que estas linhas fazem no l2.ini:</translation>
    </message>
    <message>
        <source>Make these changes</source>
        <translation>Fazer estas alterações</translation>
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
        <translation>Linha %1: a seção precisa de um nome sem “[” nem “]”.</translation>
    </message>
    <message>
        <source>Line %1 is neither a [Section] line nor a Key=Value line.</source>
        <translation>A linha %1 não é uma linha [Seção] nem uma linha Chave=Valor.</translation>
    </message>
    <message>
        <source>Line %1 has no key name before “=”.</source>
        <translation>A linha %1 não tem nome de chave antes de “=”.</translation>
    </message>
    <message>
        <source>Line %1: “%2” cannot be a key name.</source>
        <translation>Linha %1: “%2” não pode ser nome de chave.</translation>
    </message>
    <message>
        <source>Line %1 is a key line before any [Section] line.</source>
        <translation>A linha %1 é uma chave antes de qualquer linha [Seção].</translation>
    </message>
    <message>
        <source>The text is longer than 100 KB: paste only the lines for l2.ini.</source>
        <translation>O texto tem mais de 100 KB: cole apenas as linhas para o l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 holds control characters: paste the text of l2.ini only.</source>
        <translation>A linha %1 contém caracteres de controle: cole apenas o texto do l2.ini.</translation>
    </message>
    <message>
        <source>Line %1 writes %2 in [%3] a second time: add the lines of a list one by one with “Add a line” in the window.</source>
        <translation>A linha %1 define %2 em [%3] pela segunda vez: adicione as linhas de uma lista uma a uma com “Adicionar linha” na janela.</translation>
    </message>
    <message>
        <source>The text holds no Key=Value line under a [Section] line.</source>
        <translation>O texto não tem nenhuma linha Chave=Valor sob uma linha [Seção].</translation>
    </message>
    <message>
        <source>Line %1: l2.ini writes %2 in [%3] several times (a list): change its lines in the window.</source>
        <translation>Linha %1: o l2.ini define %2 em [%3] várias vezes (uma lista): altere as linhas dela na janela.</translation>
    </message>
    <message>
        <source>Line %1: %2 in l2.ini takes %3, not “%4”.</source>
        <translation>Linha %1: %2 no l2.ini aceita %3, não “%4”.</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True ou False</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>Line %1: %2 is a setting of the main window: set it there.</source>
        <translation>Linha %1: %2 é uma configuração da janela principal: altere-a lá.</translation>
    </message>
    <message>
        <source>Changed: %1 / %2: %3 → %4</source>
        <extracomment>A line of the list of what pasted lines do: section, key, value now, value pasted.</extracomment>
        <translation>Alterado: %1 / %2: %3 → %4</translation>
    </message>
    <message>
        <source>Added: %1 / %2 = %3</source>
        <translation>Adicionado: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Added with a new section: %1 / %2 = %3</source>
        <translation>Adicionado com uma nova seção: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Unchanged: %1 / %2 = %3</source>
        <translation>Sem alteração: %1 / %2 = %3</translation>
    </message>
</context>
<context>
    <name>RememberedChanges</name>
    <message>
        <source>The changes remembered for this game folder were made by another version of Quellmark or are damaged, so they are ignored.</source>
        <translation>As alterações guardadas para esta pasta do jogo foram feitas por outra versão do Quellmark ou estão danificadas, por isso foram ignoradas.</translation>
    </message>
    <message>
        <source>The game&apos;s settings file no longer holds some of the changes you saved (a game update may have replaced it):</source>
        <translation>O arquivo de configurações do jogo não tem mais algumas das alterações que você salvou (talvez uma atualização do jogo tenha trocado o arquivo):</translation>
    </message>
    <message>
        <source>Set them again? They show in the window, and the game&apos;s file changes only when you save.</source>
        <translation>Aplicá-las novamente? Elas aparecem na janela, e o arquivo do jogo só muda quando você salvar.</translation>
    </message>
    <message>
        <source>Set them again</source>
        <translation>Aplicar novamente</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Esquecer essas alterações</translation>
    </message>
</context>
<context>
    <name>RestoreAction</name>
    <message>
        <source>Undo the last save</source>
        <translation>Desfazer o último salvamento</translation>
    </message>
    <message>
        <source>Puts back %1 as it was before the last save.</source>
        <translation>Restaura %1 ao estado anterior ao último salvamento.</translation>
    </message>
    <message>
        <source>Put back the game&apos;s settings file %1 as it was before the last save?
The file as it is now is kept as %2, so this too can be undone.</source>
        <translation>Restaurar o arquivo de configurações do jogo %1 ao estado anterior ao último salvamento?
O arquivo atual fica guardado como %2, então isso também pode ser desfeito.</translation>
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
        <translation>O arquivo de configurações do jogo %1 mudou desde a última vez que o Quellmark o gravou (o jogo ou uma atualização gravou nele depois), então não há nada para restaurar: isso desfaria a alteração deles, não a sua.</translation>
    </message>
    <message>
        <source>Put back the saved version</source>
        <translation>Restaurar a versão salva</translation>
    </message>
    <message>
        <source>Puts back %1 as your last save wrote it.</source>
        <translation>Restaura %1 ao estado gravado pelo seu último salvamento.</translation>
    </message>
</context>
<context>
    <name>SafetyDialogs</name>
    <message>
        <source>Another program (a game update, or the game itself) changed the game&apos;s settings file %1 since Quellmark loaded it. Saving now would take that change back, so nothing was saved.</source>
        <translation>Outro programa (uma atualização do jogo ou o próprio jogo) alterou o arquivo de configurações do jogo %1 depois que o Quellmark o carregou. Salvar agora desfaria essa alteração; por isso, nada foi salvo.</translation>
    </message>
    <message>
        <source>Your changes:</source>
        <translation>Suas alterações:</translation>
    </message>
    <message>
        <source>Load the file again as it is now and set your changes on it again? The game&apos;s file changes only when you save.</source>
        <translation>Carregar o arquivo novamente como está agora e aplicar de novo as suas alterações? O arquivo do jogo só muda quando você salvar.</translation>
    </message>
    <message>
        <source>Load again with my changes</source>
        <translation>Carregar novamente com minhas alterações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quellmark loaded %1 again as the other program left it and set your changes on it again. Look them over, then save.</source>
        <translation>O Quellmark carregou %1 novamente como o outro programa o deixou e aplicou de novo as suas alterações. Confira-as e salve.</translation>
    </message>
    <message>
        <source>These changes could not be set again; please make them again:</source>
        <translation>Não foi possível aplicar de novo estas alterações; faça-as novamente:</translation>
    </message>
</context>
<context>
    <name>SettingsCatalogue</name>
    <message>
        <source>Cache size (MB)</source>
        <translation>Cache (MB)</translation>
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
        <translation>Iniciar em tela cheia</translation>
    </message>
    <message>
        <source>Use window frame</source>
        <translation>Usar borda da janela</translation>
    </message>
    <message>
        <source>Pick the game&apos;s root folder.</source>
        <translation>Escolha a pasta principal do jogo.</translation>
    </message>
    <message>
        <source>A bigger cache makes zones you have already visited load faster, but a cache of more than half your RAM makes the game crash with an error. Recommended: half your RAM.</source>
        <translation>Um cache maior faz as zonas por onde você já passou carregarem mais rápido, mas com mais da metade da sua RAM o jogo fecha com um erro. Recomendado: metade da sua RAM.</translation>
    </message>
    <message>
        <source>Lowering Terrain from 8.0 to 6.0 cuts the lag when you turn the camera to the horizon, and unlike the game&apos;s own menu options it leaves the view distance looking the same. Recommended: 6.0.</source>
        <translation>Baixar o Terrain de 8.0 para 6.0 diminui o lag ao girar a câmera para o horizonte e, ao contrário das opções do menu do próprio jogo, mantém a distância de visão com a mesma aparência. Recomendado: 6.0.</translation>
    </message>
    <message>
        <source>Nothing in Lineage II looks better with detail textures, and they eat resources. Recommended: off.</source>
        <translation>Nada no Lineage II fica melhor com texturas de detalhe, e elas consomem recursos. Recomendado: desligado.</translation>
    </message>
    <message>
        <source>Trilinear filtering takes speed that a slow graphics card cannot spare. Recommended for a slow graphics card: off.</source>
        <translation>A filtragem trilinear tira um desempenho que uma placa de vídeo fraca não tem sobrando. Recomendado para placa de vídeo fraca: desligado.</translation>
    </message>
    <message>
        <source>Triple buffering makes the game much faster on a graphics card with 128 MB of video memory or more. Recommended: on.</source>
        <translation>O triple buffering deixa o jogo bem mais rápido em placa de vídeo com 128 MB de memória de vídeo ou mais. Recomendado: ligado.</translation>
    </message>
    <message>
        <source>Vertical sync makes each frame wait for the screen. At 30 fps or less it makes the game look smoother; above that it only slows the game down. Recommended: off, unless the game runs at 30 fps or less.</source>
        <translation>A sincronização vertical faz cada quadro esperar pela tela. Com 30 fps ou menos, o jogo fica mais fluido; acima disso, só deixa o jogo mais lento. Recomendado: desligado, a não ser que o jogo rode a 30 fps ou menos.</translation>
    </message>
    <message>
        <source>Mainly for slow graphics cards. A negative value makes distant textures sharper and adds lag; a positive value does the opposite. Below -1.5 (the old default) gains nothing, and above 1.0 everything blurs. Recommended: from -1.5 to 1.0.</source>
        <translation>Mais para placas de vídeo fracas. Um valor negativo deixa as texturas distantes mais nítidas e aumenta o lag; um valor positivo faz o contrário. Abaixo de -1.5 (o padrão antigo) não ganha nada, e acima de 1.0 fica tudo borrado. Recomendado: de -1.5 a 1.0.</translation>
    </message>
    <message>
        <source>Screen flashes</source>
        <translation>Flashes de tela</translation>
    </message>
    <message>
        <source>Before saving, you are asked for the format number. To find it, open the original ini file: it is the 3 digits at the end of its first line.</source>
        <translation>Antes de salvar, o programa pede o número do formato. Para encontrá-lo, abra o arquivo ini original: são os 3 dígitos no fim da primeira linha.</translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>Your changes are not saved yet:</source>
        <translation>Suas alterações ainda não foram salvas:</translation>
    </message>
    <message>
        <source>Save them before you leave?</source>
        <translation>Salvar antes de sair?</translation>
    </message>
    <message>
        <source>Save them before you load another folder?</source>
        <translation>Salvar antes de carregar outra pasta?</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>Load without saving</source>
        <translation>Carregar sem salvar</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
