<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Sito d'aste</translation>
    </message>
    <message>
        <source>Today's site</source>
        <translation>Sito attuale</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Today's site: the addresses the auction site answers today.
Classic: the addresses of the site's earlier years.</source>
        <translation>Sito attuale: gli indirizzi a cui il sito d'aste risponde oggi.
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
        <source>The user check page could not be written to "%1" (%2).</source>
        <translation>Impossibile scrivere la pagina di verifica utente in "%1" (%2).</translation>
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
        <source>The program "%1" could not be started. Please check that it is in the program folder (%2).</source>
        <translation>Impossibile avviare il programma "%1". Verificare che si trovi nella cartella del programma (%2).</translation>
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
