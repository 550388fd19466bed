<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddressProfile</name>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a valid address profile.</source>
        <translation>Il file non è un profilo di indirizzi valido.</translation>
    </message>
    <message>
        <source>The address profile lacks the piece %1.</source>
        <translation>Nel profilo di indirizzi manca la voce %1.</translation>
    </message>
</context>
<context>
    <name>AddressTemplate</name>
    <message>
        <source>&quot;{&quot; without &quot;}&quot;</source>
        <translation>&quot;{&quot; senza &quot;}&quot;</translation>
    </message>
    <message>
        <source>unknown field {%1}</source>
        <translation>campo sconosciuto {%1}</translation>
    </message>
    <message>
        <source>unknown encoding {%1}</source>
        <translation>codifica sconosciuta {%1}</translation>
    </message>
</context>
<context>
    <name>BackupCopier</name>
    <message>
        <source>Floppy disk not ready!<byte value="xd"/>
Check Floppy Drive A:</source>
        <translation>Dischetto non pronto!<byte value="xd"/>
Controllare l&apos;unità floppy A:</translation>
    </message>
    <message>
        <source>Floppy Drive Error</source>
        <translation>Errore dell&apos;unità floppy</translation>
    </message>
    <message>
        <source>Directory not found!<byte value="xd"/>
Check directory.</source>
        <translation>Cartella non trovata!<byte value="xd"/>
Controllare la cartella.</translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Errore della cartella</translation>
    </message>
    <message>
        <source>The file  %1  already exists !<byte value="xd"/>
Do you want to overwrite the file ?</source>
        <translation>Il file  %1  esiste già!<byte value="xd"/>
Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Overwrite File ?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>The %1 file was not exported.</source>
        <translation>Il file %1 non è stato esportato.</translation>
    </message>
    <message>
        <source>File Not Exported</source>
        <translation>File non esportato</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>%1 cannot start because its data folder cannot be set up:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Impossibile avviare %1 perché non è possibile preparare la sua cartella dei dati:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
</context>
<context>
    <name>KeywordList</name>
    <message>
        <source>The keyword list could not be read from the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Impossibile leggere l&apos;elenco delle parole chiave dal file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Read</source>
        <translation>Elenco parole chiave non letto</translation>
    </message>
    <message>
        <source>The keyword list could not be saved to the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Impossibile salvare l&apos;elenco delle parole chiave nel file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Keyword List Not Saved</source>
        <translation>Elenco parole chiave non salvato</translation>
    </message>
</context>
<context>
    <name>NavigationToolbar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>NewItemMarks</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New since the last look (Bidwren)</source>
        <translation>Nuovo dall&apos;ultima visita (Bidwren)</translation>
    </message>
</context>
<context>
    <name>NewItemsList</name>
    <message>
        <source>New auctions of watched groups</source>
        <translation>Nuove aste dei gruppi monitorati</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase di ricerca</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>Nothing new. Tick &quot;Watch this group&quot; on the Multiple Search tab to have a group&apos;s searches re-run in the background.</source>
        <translation>Niente di nuovo. Selezionare &quot;Monitora questo gruppo&quot; nella scheda &quot;Ricerca multipla&quot; per ripetere in background le ricerche di un gruppo.</translation>
    </message>
    <message>
        <source>Mark All as Seen</source>
        <translation>Segna tutti come visti</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The user&apos;s data folder is not known (HOME is not set).</source>
        <translation>La cartella dei dati dell&apos;utente non è nota (HOME non è impostata).</translation>
    </message>
    <message>
        <source>The folder cannot be made or written.</source>
        <translation>Impossibile creare la cartella o scrivervi.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Bidwren is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Bidwren è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License, versione 3 o (a propria scelta) qualsiasi versione successiva. Viene fornito SENZA ALCUNA GARANZIA.</translation>
    </message>
</context>
<context>
    <name>ResourceFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>The section %1 has no count line: the file ends after it.</source>
        <translation>La sezione %1 non ha la riga del conteggio: il file termina subito dopo.</translation>
    </message>
    <message>
        <source>The count of the section %1 is not a whole number from 0 to %2: &quot;%3&quot;.</source>
        <translation>Il conteggio della sezione %1 non è un numero intero da 0 a %2: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The section %1 counts %2 entries but the file ends after %3.</source>
        <translation>La sezione %1 conta %2 voci, ma il file termina dopo %3.</translation>
    </message>
    <message>
        <source>The section %1 is missing.</source>
        <translation>Manca la sezione %1.</translation>
    </message>
    <message>
        <source>The site list &lt;site&gt; has no entry.</source>
        <translation>L&apos;elenco dei siti &lt;site&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The category list &lt;ebay_cat&gt; has no entry.</source>
        <translation>L&apos;elenco delle categorie &lt;ebay_cat&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The region list &lt;ebay_region&gt; has no entry.</source>
        <translation>L&apos;elenco delle regioni &lt;ebay_region&gt; non ha voci.</translation>
    </message>
    <message>
        <source>The key %1 is the last line: its value is read past the end of the file.</source>
        <translation>La chiave %1 è l&apos;ultima riga: il suo valore verrebbe letto oltre la fine del file.</translation>
    </message>
</context>
<context>
    <name>SiteConfig</name>
    <message>
        <source>The auction site no longer offers a PayPal filter in its searches.</source>
        <translation>Il sito d&apos;aste non offre più un filtro PayPal nelle sue ricerche.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by region.</source>
        <translation>Il sito d&apos;aste non effettua più ricerche per regione.</translation>
    </message>
    <message>
        <source>The auction site no longer searches by the seller&apos;s country in its addresses.</source>
        <translation>Il sito d&apos;aste non cerca più per paese del venditore nei suoi indirizzi.</translation>
    </message>
    <message>
        <source>The auction site shows a buyer&apos;s bids only to the buyer, after signing in.</source>
        <translation>Il sito d&apos;aste mostra le offerte di un acquirente solo all&apos;acquirente stesso, dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>Half.com closed in 2017.</source>
        <translation>Half.com ha chiuso nel 2017.</translation>
    </message>
    <message>
        <source>Amazon closed its auctions long ago.</source>
        <translation>Amazon ha chiuso le sue aste molto tempo fa.</translation>
    </message>
    <message>
        <source>Amazon closed zShops long ago.</source>
        <translation>Amazon ha chiuso zShops molto tempo fa.</translation>
    </message>
    <message>
        <source>Yahoo closed its auctions in the United States long ago.</source>
        <translation>Yahoo ha chiuso le sue aste negli Stati Uniti molto tempo fa.</translation>
    </message>
    <message>
        <source>The auction site shows a member&apos;s bids only to that member, after signing in.</source>
        <translation>Il sito d&apos;aste mostra le offerte di un utente solo all&apos;utente stesso, dopo l&apos;accesso.</translation>
    </message>
    <message>
        <source>The auction site no longer shows a member&apos;s earlier user ids.</source>
        <translation>Il sito d&apos;aste non mostra più i precedenti nomi utente di un utente.</translation>
    </message>
    <message>
        <source>The address profile&apos;s piece [%1] %2 cannot be used: %3.</source>
        <translation>La voce [%1] %2 del profilo di indirizzi non è utilizzabile: %3.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuota</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;plain&quot;</source>
        <translation>non è né &quot;classic&quot; né &quot;plain&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; non è un numero</translation>
    </message>
    <message>
        <source>it is neither &quot;classic&quot; nor &quot;suffix&quot;</source>
        <translation>non è né &quot;classic&quot; né &quot;suffix&quot;</translation>
    </message>
</context>
<context>
    <name>SupportPictures</name>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>No e-mail program could be started. Write to:<byte value="xd"/>
%1</source>
        <translation>Impossibile avviare un programma di posta elettronica. Scrivere a:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Auction Shortcuts</source>
        <translation>Collegamenti rapidi aste</translation>
    </message>
    <message>
        <source>eBay - Main Page</source>
        <translation>eBay - Home page</translation>
    </message>
    <message>
        <source>My eBay</source>
        <translation>Il mio eBay</translation>
    </message>
    <message>
        <source>eBay Categories</source>
        <translation>Categorie eBay</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Open New Web Browser</source>
        <translation>Apri una nuova finestra del browser</translation>
    </message>
    <message>
        <source>eBay User Check</source>
        <translation>Verifica utente eBay</translation>
    </message>
    <message>
        <source>eBay User Name:</source>
        <translation>Nome utente eBay:</translation>
    </message>
    <message>
        <source>Get User Info</source>
        <translation>Mostra info utente</translation>
    </message>
    <message>
        <source>Import and Export Group Searches ... </source>
        <translation>Importa ed esporta i gruppi di ricerche ... </translation>
    </message>
    <message>
        <source>Import Data ...</source>
        <translation>Importa dati ...</translation>
    </message>
    <message>
        <source>Export Data ...</source>
        <translation>Esporta dati ...</translation>
    </message>
    <message>
        <source>Auction Site</source>
        <translation>Sito d&apos;aste</translation>
    </message>
    <message>
        <source>Today&apos;s site</source>
        <translation>Sito attuale</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Today&apos;s site: the addresses the auction site answers today.
Classic: the addresses of the site&apos;s earlier years.</source>
        <translation>Sito attuale: gli indirizzi a cui il sito d&apos;aste risponde oggi.
Classico: gli indirizzi degli anni passati del sito.</translation>
    </message>
    <message>
        <source>Site addresses:</source>
        <translation>Indirizzi del sito:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>The windows take the language when Bidwren starts again.</source>
        <translation>Le finestre cambiano lingua al prossimo avvio di Bidwren.</translation>
    </message>
    <message>
        <source>Tools browser</source>
        <translation>Browser degli strumenti</translation>
    </message>
    <message>
        <source>The user check page could not be written to &quot;%1&quot; (%2).</source>
        <translation>Impossibile scrivere la pagina di verifica utente in &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Open Data Import</source>
        <translation>Apri importazione dati</translation>
    </message>
    <message>
        <source>Open Data Export</source>
        <translation>Apri esportazione dati</translation>
    </message>
    <message>
        <source>This will close the program. do you want to continue?</source>
        <translation>Il programma verrà chiuso. Continuare?</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be started. Please check that it is in the program folder (%2).</source>
        <translation>Impossibile avviare il programma &quot;%1&quot;. Verificare che si trovi nella cartella del programma (%2).</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>WatchNotifier</name>
    <message>
        <source>%1 - New auctions of watched groups</source>
        <translation>%1 - Nuove aste dei gruppi monitorati</translation>
    </message>
    <message>
        <source>1 new item for %1</source>
        <translation>1 nuovo oggetto per %1</translation>
    </message>
    <message>
        <source>%1 new items for %2</source>
        <translation>%1 nuovi oggetti per %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Show New Items</source>
        <translation>Mostra nuovi oggetti</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>watching again</source>
        <translation>di nuovo monitorato</translation>
    </message>
    <message>
        <source>findings dropped: the search store could not be written</source>
        <translation>risultati scartati: impossibile scrivere nell&apos;archivio delle ricerche</translation>
    </message>
    <message>
        <source>stopped at %1: the site asks to sign in or for a robot check; run the group&apos;s search to watch again</source>
        <translation>interrotto alle %1: il sito chiede di accedere o una verifica anti-robot; avviare la ricerca del gruppo per riprendere il monitoraggio</translation>
    </message>
    <message>
        <source>no results read, next try %1</source>
        <translation>nessun risultato letto, prossimo tentativo alle %1</translation>
    </message>
    <message>
        <source>site not reached, next try %1</source>
        <translation>sito non raggiunto, prossimo tentativo alle %1</translation>
    </message>
    <message>
        <source>checked %1, nothing new</source>
        <translation>controllato alle %1, niente di nuovo</translation>
    </message>
    <message>
        <source>checked %1, 1 new</source>
        <translation>controllato alle %1, 1 nuovo oggetto</translation>
    </message>
    <message>
        <source>checked %1, %2 new</source>
        <translation>controllato alle %1, %2 nuovi oggetti</translation>
    </message>
</context>
<context>
    <name>WatchSettingsBox</name>
    <message>
        <source>Watching</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Watch this group</source>
        <translation>Monitora questo gruppo</translation>
    </message>
    <message>
        <source>Re-run this group&apos;s searches in the background while Bidwren runs and show what is new </source>
        <translation>Ripete in background le ricerche di questo gruppo mentre Bidwren è aperto e mostra le novità </translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Watch interval in minutes</source>
        <translation>Intervallo di monitoraggio in minuti</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Ogni:</translation>
    </message>
</context>
<context>
    <name>WatchStore</name>
    <message>
        <source>The search store could not be updated to keep watched searches: %1</source>
        <translation>Impossibile aggiornare l&apos;archivio delle ricerche per conservare le ricerche monitorate: %1</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>This address is not a web page and is not opened:<byte value="xd"/>
%1</source>
        <translation>Questo indirizzo non è una pagina web e non viene aperto:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Auction Not Opened</source>
        <translation>Asta non aperta</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_About</name>
    <message>
        <source>About Bidwren</source>
        <translation>Informazioni su Bidwren</translation>
    </message>
    <message>
        <source>Bidwren logo</source>
        <translation>Logo di Bidwren</translation>
    </message>
    <message>
        <source> This software is not affiliated or endorsed by eBay.</source>
        <translation> Questo software non è affiliato a eBay né approvato da eBay.</translation>
    </message>
    <message>
        <source> WARNING:</source>
        <translation> ATTENZIONE:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Help</name>
    <message>
        <source>Bidwren - Help</source>
        <translation>Bidwren - Guida</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>frm_bwn1_Splash</name>
    <message>
        <source> WARNING:</source>
        <translation> ATTENZIONE:</translation>
    </message>
</context>
<context>
    <name>frm_bwn2_ExportData</name>
    <message>
        <source>Auction Export Data</source>
        <translation>Esportazione dati aste</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>Select the directory where you want to save your data  (example:  c:\temp\ )</source>
        <translation>Selezionare la cartella in cui salvare i dati  (esempio:  c:\temp\ )</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Backup Directory:</source>
        <translation>Cartella di backup:</translation>
    </message>
    <message>
        <source>FileName:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Click to backup your data to the selected directory:</source>
        <translation>Fare clic per salvare una copia dei dati nella cartella selezionata:</translation>
    </message>
    <message>
        <source>Make Backup Copy</source>
        <translation>Crea copia di backup</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>Avanzamento del backup</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Follow the steps below to save a backup copy of your auction searches and tracking.</source>
        <translation>Seguire i passaggi qui sotto per salvare una copia di backup delle ricerche di aste e delle aste osservate.</translation>
    </message>
    <message>
        <source>Error with drive selection. Check the device</source>
        <translation>Errore nella selezione dell&apos;unità. Controllare il dispositivo</translation>
    </message>
    <message>
        <source>Drive Error</source>
        <translation>Errore dell&apos;unità</translation>
    </message>
    <message>
        <source>%1 of %2 MB copied</source>
        <translation>%1 di %2 MB copiati</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Verifica della copia ...</translation>
    </message>
    <message>
        <source>Your data was succesfully copied to:  <byte value="xd"/>
<byte value="xd"/>
DIRECTORY:  %1<byte value="xd"/>
FILENAME:  %2</source>
        <translation>I dati sono stati copiati correttamente in:  <byte value="xd"/>
<byte value="xd"/>
CARTELLA:  %1<byte value="xd"/>
NOME FILE:  %2</translation>
    </message>
    <message>
        <source>Data Files Exported</source>
        <translation>File di dati esportati</translation>
    </message>
    <message>
        <source>There was an error exporting the %1 file to:  %2</source>
        <translation>Si è verificato un errore durante l&apos;esportazione del file %1 in:  %2</translation>
    </message>
    <message>
        <source>Error Exporting File %1</source>
        <translation>Errore nell&apos;esportazione del file %1</translation>
    </message>
    <message>
        <source>Some data files may NOT have been exported!<byte value="xd"/>
<byte value="xd"/>
The export was either cancelled or an error occured during the export.<byte value="xd"/>
<byte value="xd"/>
The data will remain in the grid until a succesful export has been completed.</source>
        <translation>Alcuni file di dati potrebbero NON essere stati esportati!<byte value="xd"/>
<byte value="xd"/>
L&apos;esportazione è stata annullata oppure si è verificato un errore durante l&apos;esportazione.<byte value="xd"/>
<byte value="xd"/>
I dati restano nella tabella finché un&apos;esportazione non viene completata correttamente.</translation>
    </message>
    <message>
        <source>Error: Data Files Not Exported</source>
        <translation>Errore: file di dati non esportati</translation>
    </message>
</context>
<context>
    <name>frm_bwn2_NewMain</name>
    <message>
        <source>  Search</source>
        <translation>  Cerca</translation>
    </message>
    <message>
        <source>  Browse</source>
        <translation>  Sfoglia</translation>
    </message>
    <message>
        <source>  View &amp;&amp; Track</source>
        <translation>  Vedi &amp;&amp; Osserva</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovi</translation>
    </message>
    <message>
        <source>Email Questions &amp; Feedback ...</source>
        <translation>Domande e commenti via email ...</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Informazioni ...</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Guida ...</translation>
    </message>
</context>
</TS>
