// The interface texts as UTF-8 source, window by window in the order in
// which a language is applied; they are turned into Windows-1252 once.
#include "document/interface_texts.h"

#include "platform/text_codec.h"

namespace quorvel {
namespace {

// One-letter names keep a table row short: C for a title or caption, H for a hint, T for the shown
// text of a list box. On a control, TargetText writes C and T to the same Caption field and H to
// Hint.
constexpr TextProperty C = TextProperty::Caption;
constexpr TextProperty H = TextProperty::Hint;
constexpr TextProperty T = TextProperty::Text;

// Builds the caption row of a dialog's cancel button. The row keeps the pointer it is given, so
// form must be a string literal or something else that lives as long as the rows. Use it for
// dialogs alone: in TForm1 the name BitBtn2 belongs to the button with the NEW hint.
InterfaceTextRow Cancel(const char* form) {
    return {form, "BitBtn2", C, "Annuler", "Cancel", "Cancelar"};
}

// Builds the row that puts the prompt into a list box. As it is an ordinary row, applying a
// language writes the prompt again, whatever the Caption of the box held before. Both pointers are
// kept, not copied, and must outlive the rows.
InterfaceTextRow Prompt(const char* form, const char* combo) {
    return {form, combo, T, "Cliquez ici", "Click here", "Haga clic"};
}

// Rows of the main window, with menu items and controls mixed: TargetText tells them apart by
// asking for a control first and a menu item second. The names are keys and must match those on
// the form letter for letter, so ransfert1 or DconnectionavecleC1 must not be respelled here
// alone; a name that matches nothing is skipped without a message.
std::vector<InterfaceTextRow> MainWindowRows() {
    const char* f = "TForm1";
    // A text that is the same in the three languages is still written three times, as for Reset1,
    // because a null would leave the control with whatever it showed before. The runs of spaces in
    // Label1 belong to the text and set the distance between its words.
    return {
        {f, "Fichier1", C, "Fichier", "File", "Archivo"},
        {f, "Nouveau1", C, "Nouveau", "New", "Nuevo"},
        {f, "Ouvrir1", C, "Ouvrir", "Open", "Abrir"},
        {f, "Enregistrer1", C, "Enregistrer", "Save", "Grabar"},
        {f, "Enregistrersous1", C, "Enregistrer sous", "Save As....", "Grabar como"},
        {f, "ImprimerSchmatisation1", C, "Imprimer", "Print", "Imprimir"},
        {f, "Fermer1", C, "Fermer", "Close", "Cerrar"},
        {f, "Quitter1", C, "Quitter", "Quit", "Salir"},
        {f, "Edition1", C, "Edition", "Edit", "Edición"},
        {f, "Miseaupoint1", C, "Mise au point", "Debugging", "Ajuste"},
        {f, "Aide1", C, "Aide", "Help", "Ayuda"},
        {f, "Annuler1", C, "Annuler", "Undo", "Anular"},
        {f, "Couper1", C, "Couper", "Cut", "Cortar"},
        {f, "Copier1", C, "Copier", "Copy", "Copiar"},
        {f, "Coller1", C, "Coller", "Paste", "Pegar"},
        {f, "Supprimer1", C, "Supprimer", "Delete", "Suprimir"},
        {f, "Copiespciale1", C, "Copier vers...", "Copy to...", "Copiar en..."},
        {f, "Config1", C, "Projet", "Project", "Proyecto"},
        {f, "Compiler1", C, "Compiler", "Compiler", "Compilar"},
        {f, "ransfert1", C, "Transfert", "Transfert", "Transferir"},
        {f, "ransfertversCODEVISION1", C, "Transfert vers CODE-VISION", "Transfert to CODE-VISION",
         "Transferir hacia CODE-VISION"},
        {f, "ConfigurationES1", C, "E/S Grafcet", "I/O Grafcet", "E/S diagrama de funciones"},
        {f, "ConfigurationES2", C, "E/S Algorigramme", "I/O Algorigramm", "E/S Algorigrama"},
        {f, "Rpertoire1", C, "Répertoire", "Repertory", "Répertorio"},
        {f, "Configuration1", C, "Configuration", "Configuration", "Configuracion"},
        {f, "Reset1", C, "Reset", "Reset", "Reset"},
        {f, "Connection1", C, "Connexion avec le µC", "Connect with the µC", "Coneccion con el µC"},
        {f, "DconnectionavecleC1", C, "Déconnexion avec le µC", "Disconnect with the µC",
         "deconeccion con el µC"},
        {f, "VisualisationES1", C, "Visualisation E/S + Variables", "I/O Display + Variables",
         "Visualisation E/S + Variables"},
        {f, "Aide2", C, "Aide", "Help", "Ayuda"},
        {f, "Langue1", C, "Langue", "Language", "Idioma"},
        {f, "Aproposde1", C, "A propos...", "About...", "A proposito de..."},
        {f, "Couper2", C, "Couper", "Cut", "Cortar"},
        {f, "Copier2", C, "Copier", "Copy", "Copiar"},
        {f, "Coller2", C, "Coller", "Paste", "Pegar"},
        {f, "Copiervers1", C, "Copier vers...", "Copy to...", "Copiar en..."},
        {f, "Supprimer3", C, "Supprimer", "Delete", "Suprimir"},
        {f, "Lien1", C, "Lien", "Link", "vinculo"},
        {f, "BREVANLPT1", C, "BREVAN LPT ou Carte compatible IC-PROG",
         "BREVAN LPT ou Carte compatible IC-PROG", "BREVAN LPT ou Carte compatible IC-PROG"},
        {f, "AUTRECARTE1", C, "AUTRE CARTE non compatible IC-PROG",
         "AUTRE CARTE non compatible IC-PROG", "AUTRE CARTE non compatible IC-PROG"},
        {f, "Label1", C,
         "début   fin       if   while    for  calcul action  SP"
         "                                                       texte",
         "begin   end       if   while    for  calcul action  SB"
         "                                                       text",
         "début   fin       if   while    for  calcul Accion  SP"
         "                                                       Texto"},
        {f, "BitBtn2", H, "NOUVEAU", "NEW", "NUEVO"},
        {f, "BitBtn3", H, "OUVRIR", "OPEN", "ABRIR"},
        {f, "BitBtn5", H, "ENREGISTRER", "SAVE", "GRABAR"},
        {f, "BitBtn6", H, "COMPILATION CC5X et TRANSFERT", "COMPILATION CC5X et TRANSFERT",
         "COMPILATION CC5X et TRANSFERT"},
        {f, "BitBtn4", H, "IMPRIMER", "PRINT", "IMPRIMIR"},
        {f, "BitBtn1", H, "TRANSFERT VERS CODE-VISION", "TRANSFERT TO CODE-VISION",
         "TRANSFERIR HACIA CODE-VISION"},
        {f, "SpeedButton1", H, "ETAPE INITIALE", "INITIAL STEP", "ETAPA INICIAL"},
        {f, "SpeedButton2", H, "ETAPE", "STEP", "ETAPA"},
        {f, "SpeedButton3", H, "TRANSITION", "TRANSITION", "TRANSICION"},
        {f, "SpeedButton4", H, "DEBUT", "BEGIN", "INICIO"},
        {f, "SpeedButton6", H, "COMPILATION C", "COMPILE C", "COMPILAR C"},
        {f, "SpeedButton13", H, "GOMME", "ERASER", "GOMA"},
        {f, "SpeedButton14", H, "SELECTION", "SELECTION", "SELECCION"},
        {f, "SpeedButton15", H, "FIN", "END", "FIN"},
        {f, "SpeedButton16", H, "STRUCTURE CONDITIONNELLE", "CONDITIONAL STRUCTURE",
         "ESTRUCTURA CONDICIONAL"},
        {f, "SpeedButton17", H, "LECTURE/ECRITURE", "READ/WRITE", "LECTURA/ESCRITURA"},
        {f, "SpeedButton18", H, "TRAITEMENT INTERNE", "INTERNAL PROCESSING", "TRATAMIENTO INTERNO"},
        {f, "SpeedButton20", H, "GOMME", "ERASER", "GOMA"},
        {f, "SpeedButton21", H, "PROCEDURE", "PROCEDURE", "PROCEDIMIENTO"},
        {f, "SpeedButton22", H, "STRUCTURE ITERATIVE", "ITERATIVE CONSTRUCT",
         "ESTRUCTURA ITERATIVA"},
        {f, "SpeedButton28", H, "SELECTION", "SELECTION", "SELECCION"},
        {f, "SpeedButton35", H, "TEXTE", "TEXT", "TEXTO"},
        {f, "SpeedButton36", H, "STRUCTURE REPETITIVE", "REPEATER STRUCTURE",
         "ESTRUCTURA REPETITIVA"},
    };
}

// Rows of the dialogs, window by window. Put a new row in the group of its window: elsewhere it
// would still work, but ApplyInterfaceTexts would have to search for the window again. Write it in
// UTF-8 with characters that Windows-1252 also has, such as é, ñ, ° or µ, because Converted turns
// it into that code page. If two rows set the same field, the later one wins.
std::vector<InterfaceTextRow> DialogRows() {
    return {
        // The project dialog.
        {"TForm2", "", C, "Configuration du Projet", "Project Configuration",
         "Configuración del Proyecto"},
        Cancel("TForm2"),
        {"TForm2", "Button1", C, "Texte", "Text", "Texto"},
        {"TForm2", "Button2", C, "Texte", "Text", "Texto"},
        {"TForm2", "Button3", C, "Interruptions - Périphériques", "Interrupts - Peripherals",
         "Interrupciones - Periféricos"},
        {"TForm2", "GroupBox1", C, "Configuration E/S", "I/O Configuration", "Configuración E/S"},
        {"TForm2", "GroupBox2", C, "Fonction,Procédure et Librairie",
         "Function,Procedure and Library", "Función,Procedimiento y Biblioteca"},
        {"TForm2", "GroupBox3", C,
         "Variables à déclarer (Une variable par ligne-20 variables maxi par catégorie)",
         "Variables to declare (One variable per line-20 variables max per category)",
         "Variables a declarar (Una variable por línea-20 variables máx. por categoría)"},
        {"TForm2", "RadioButton2", C, "Algorigramme", "Flowchart", "Algorigrama"},
        {"TForm2", "Label53", C, "Type de programme", "Program type", "Tipo de programa"},
        {"TForm2", "RadioGroup2", C, "Choix microcontroleur", "Microcontroller choice",
         "Elección del microcontrolador"},
        {"TForm2", "Label33", C, "  E      S     MNEMONIQUES  CAN",
         "  I      O     MNEMONIQUES  ADC", "  E      S     MNEMONIQUES  CAN"},
        {"TForm2", "Label34", C, "  E      S     MNEMONIQUES", "  I      O     MNEMONIQUES",
         "  E      S     MNEMONIQUES"},
        {"TForm2", "Label35", C, "  E      S     MNEMONIQUES", "  I      O     MNEMONIQUES",
         "  E      S     MNEMONIQUES"},
        {"TForm2", "Label36", C, "  E      S     MNEMONIQUES  CR", "  I      O     MNEMONIQUES  RC",
         "  E      S     MNEMONIQUES  CR"},
        {"TForm2", "Label44", C, "Procédures", "Procedures", "Procedimientos"},
        {"TForm2", "Label45", C, "Librairie", "Library", "Biblioteca"},
        {"TForm2", "Label37", C, "Fonctions", "Functions", "Funciones"},
        {"TForm2", "Label54", C, "Taille de la page", "Page size", "Tamaño de la página"},
        // The Spanish set leaves the pull-up heading as the last language left it.
        {"TForm2", "Label55", C, "Résistances de Tirage", "The pull-up resistor", nullptr},

        // The action dialog.
        {"TForm3", "", C, "Indiquer l'action souhaitée (Une seule action par case)",
         "Indicate the wished action (A single action by compartment)",
         "Indicar la accion deseada (Una sola accion para cada seleccion)"},
        Cancel("TForm3"),
        {"TForm3", "Label1", C, "Indiquer l'action souhaitée (Une seule action par case)",
         "Indicate the wished action (A single action by compartment)",
         "Indiquer l'ACCION deseada (Una sola accion por casilla)"},
        {"TForm3", "Label2", C, "ACTION N°1:", "ACTION N°1:", "ACCION N°1:"},
        {"TForm3", "Label3", C, "ACTION N°2:", "ACTION N°2:", "ACCION N°2:"},
        {"TForm3", "Label4", C, "ACTION N°3:", "ACTION N°3:", "ACCION N°3:"},
        {"TForm3", "Label5", C, "ACTION N°4:", "ACTION N°4:", "ACCION N°4:"},
        {"TForm3", "Label6", C, "PROCEDURE :", "PROCEDURE :", "PROCEDIMIENTO :"},

        // The condition editor.
        {"TForm4", "", C, "CONDITION", "CONDITION", "CONDICION"},
        Cancel("TForm4"),
        {"TForm4", "Label2", C, "RECEPTIVITE=", "RECEPTIVITE=", "RECEPTIVIDAD="},
        {"TForm4", "RadioButton1", C, "Entrées", "Inputs", "Entradas"},
        {"TForm4", "RadioButton2", C, "Temporisation", "Timer", "Temporización"},
        {"TForm4", "RadioButton3", C, "Compteur", "Counter", "Contador"},
        {"TForm4", "RadioButton4", C, "Etapes", "Steps", "Etapas"},
        {"TForm4", "RadioButton5", C, "Compteur rapide", "Fast counter", "Contador rápido"},
        {"TForm4", "RadioButton6", C, "Valeur analogique", "Analog value", "Valor analógico"},
        {"TForm4", "RadioButton7", C, "Fonctions", "Functions", "Funciones"},
        {"TForm4", "RadioButton8", C, "Variables", "Variables", "Variables"},
        {"TForm4", "RadioButton9", C, "Valeur logique =1", "Logic value =1", "Valor lógico =1"},
        {"TForm4", "RadioButton10", C, "Sorties", "Outputs", "Salidas"},
        {"TForm4", "SpeedButton1", C, "Validation", "Validate", "Validar"},
        {"TForm4", "SpeedButton2", C, "ET", "AND", "Y"},
        {"TForm4", "SpeedButton3", C, "OU", "OR", "O"},

        // The interrupts and peripherals dialog.
        {"TForm5", "", C, "Interruptions et périphériques", "Interrupts and peripherals",
         "Interrupciones y periféricos"},
        Cancel("TForm5"),
        {"TForm5", "CheckBox9", C, "CHIEN DE GARDE", "WATCHDOG", "PERRO GUARDIAN"},
        Prompt("TForm5", "ComboBox1"),
        Prompt("TForm5", "ComboBox2"),
        Prompt("TForm5", "ComboBox3"),
        Prompt("TForm5", "ComboBox4"),
        Prompt("TForm5", "ComboBox5"),
        Prompt("TForm5", "ComboBox6"),
        Prompt("TForm5", "ComboBox7"),
        Prompt("TForm5", "ComboBox8"),
        Prompt("TForm5", "ComboBox9"),
        Prompt("TForm5", "ComboBox10"),
        Prompt("TForm5", "ComboBox12"),
        Prompt("TForm5", "ComboBox13"),
        Prompt("TForm5", "ComboBox14"),
        {"TForm5", "Label1", C, "Fréquence CPU", "CPU frequency", "Frecuencia CPU"},
        {"TForm5", "Label3", C, "Choix mode d'entrée                     Valeur limite",
         "Choise of the input mode                     limit value",
         "Elegir modo de Entrada                     Valor limite"},
        {"TForm5", "Label6", C, "PORT utilisé", "PORT used", "PUERTO utilizado"},
        {"TForm5", "Label7", C, "Caractéres", "Characters", "Caracteres"},
        {"TForm5", "Label16", C, "8 Bits, 1 bit de stop, sans parité",
         "8 Bits, 1 stop bit, no parity", "8 Bits, 1 bit de parada, sin paridad"},
        {"TForm5", "Label17", C, "Vitesse (BAUD)", "Speed (BAUD)", "Velocidad (BAUDIOS)"},
        {"TForm5", "Label20", C, "PORT utilisé", "PORT used", "PUERTO utilizado"},
        {"TForm5", "GroupBox1", C, "Interruptions", "Interrupts", "Interrupciones"},
        {"TForm5", "GroupBox2", C, "Périphériques", "Peripherals", "Periféricos"},
        {"TForm5", "CheckBox10", C, "Clavier", "Keyboard", "Clavier"},

        // The printing notice: its title and its one label say the same.
        {"TForm6", "", C, "Impression en cours", "Printing in progress", "Impresión en curso"},
        {"TForm6", "Label1", C, "Impression en cours", "Printing in progress",
         "Impresión en curso"},

        // The jump-target dialog.
        {"TForm7", "", C, "Destination (N°ETAPE)", "Destination (Stage number)",
         "detinacion (N°ETAPA)"},
        Cancel("TForm7"),

        // The user functions.
        {"TForm10", "", C, "Fonction à définir par l'opérateur",
         "Function to be defined by the user", "Función a definir por el usuario"},
        {"TForm10", "Label1", C, "FONCTION N°1", "FUNCTION N°1", "FUNCION N°1"},
        {"TForm10", "Label2", C, "FONCTION N°2", "FUNCTION N°2", "FUNCION N°2"},
        {"TForm10", "Label3", C, "FONCTION N°3", "FUNCTION N°3", "FUNCION N°3"},

        // The about box: the labels in front of the two web links.
        {"TForm11", "", C, "A propos de", "About", "Acerca de"},
        {"TForm11", "Label11", C,
         "SITE INTERNET DE L'AUTEUR :", "AUTHOR'S WEB SITE :", "SITIO WEB DEL AUTOR :"},
        {"TForm11", "Label5", C,
         "SITE INTERNET DE FERLINOR :", "FERLINOR WEB SITE :", "SITIO WEB DE FERLINOR :"},

        // The procedure dialog.
        {"TForm13", "", C, "Procédure", "Procedure", "Procedimiento"},
        Cancel("TForm13"),
        {"TForm13", "Label1", C, "Durée ", "Time ", "Duracion "},
        {"TForm13", "RadioButton1", C, "Sous Programme", "Subroutine", "Subprograma"},
        {"TForm13", "RadioButton2", C, "Temporisation", "Delay", "Temporización"},

        // The calculation dialog.
        {"TForm14", "", C, "Calcul", "Calculation", "Cálculo"},
        Cancel("TForm14"),
        {"TForm14", "Label1", C, "Ligne N°1", "1st line", "linea N°1"},
        {"TForm14", "Label2", C, "Ligne N°2", "2nd line", "linea N°2"},
        {"TForm14", "Label3", C, "Ligne N°3", "3rd line", "linea N°3"},
        {"TForm14", "Label4", C, "Ligne N°4", "4st line", "linea N°4"},

        // The user procedures.
        {"TForm15", "", C, "Procédures à définir par l'opérateur",
         "Procedures to be defined by the user", "Procedimientos a definir por el usuario"},
        {"TForm15", "Label1", C, "PROCEDURE N°1", "PROCEDURE N°1", "PROCEDIMIENTO N°1"},
        {"TForm15", "Label2", C, "PROCEDURE N°2", "PROCEDURE N°2", "PROCEDIMIENTO N°2"},
        {"TForm15", "Label3", C, "PROCEDURE N°3", "PROCEDURE N°3", "PROCEDIMIENTO N°3"},

        // The directory dialog.
        {"TForm16", "", C, "Répertoire", "Repertory", "Répertorio"},
        {"TForm16", "Label1", C, "CHEMIN ET NOM DU FICHIER C", "PATH AND NAME OF THE C FILE",
         "RUTA Y NOMBRE DEL ARCHIVO C"},
        {"TForm16", "Label2", C, "REPERTOIRE DE L'APPLICATION CODE VISION",
         "CODE VISION APPLICATION DIRECTORY", "DIRECTORIO DE LA APLICACION CODE VISION"},

        // The text dialog.
        {"TForm17", "", C, "Texte", "Text", "Texto"},
        Cancel("TForm17"),

        // The for-loop dialog.
        {"TForm19", "", C, "Boucle (For...)", "Loop (For...)", "Boucle (For...)"},
        Cancel("TForm19"),
        {"TForm19", "Label1", C, "TAPEZ LES VALEURS DE DEBUT ET DE FIN",
         "TYPE THE START AND END VALUES", "ESCRIBA LOS VALORES DE INICIO Y DE FIN"},
        {"TForm19", "Label2", C, "VALEUR DE DEBUT :", "START VALUE :", "VALOR DE INICIO :"},
        {"TForm19", "Label3", C, "VALEUR DE FIN :", "END VALUE :", "VALOR DE FIN :"},
        {"TForm19", "Label4", C, "VARIABLE :", "VARIABLE :", "VARIABLE :"},

        // The print page choice.
        {"TForm20", "", C, "Impression", "Printing", "Impresión"},
        Cancel("TForm20"),
        {"TForm20", "CheckBox1", C, "Page N°1", "Page N°1", "Página N°1"},
        {"TForm20", "CheckBox2", C, "Page N°2", "Page N°2", "Página N°2"},
        {"TForm20", "CheckBox3", C, "Page N°3", "Page N°3", "Página N°3"},
        {"TForm20", "CheckBox4", C, "Page N°4", "Page N°4", "Página N°4"},
        {"TForm20", "Label1", C, "Sélectionner les pages à imprimer", "Select the pages to print",
         "Seleccione las páginas a imprimir"},

        // The debug-build choice.
        {"TForm22", "", C, "Compilation avec/sans Mise au point",
         "Compiler with/without \"Debugging\"", "Compilacion con/sin Ajuste"},
        {"TForm22", "RadioButton1", C, "Compilation avec \"Mise au point\"",
         "Compiler with \"Debugging\"", "compilacion con \"Ajuste\""},
        {"TForm22", "RadioButton2", C, "Compilation sans \"Mise au point\"",
         "Compiler without \"Debugging\"", "compilacion sin \"Ajuste\""},

        // The I/O display.
        {"TForm23", "", C, "Visualisation E/S", "I/O Display", "Visualizacion E/S"},
        {"TForm23", "Label5", C, "Entrées/Sorties", "Inputs/Outputs", "Entradas/Salidas"},
        {"TForm23", "Label6", C, "Variables", "Variables", "Variables"},
    };
}

// Converts one text of a row and keeps null apart from an empty string. Null becomes nullopt, and
// ApplyInterfaceTexts then leaves the control alone; "" becomes a value that is present but empty,
// which would blank the caption.
std::optional<std::string> Converted(const char* text) {
    // The test comes first because a null pointer is no text to convert. The Spanish heading of
    // Label55 in TForm2 takes this way out.
    if (!text) return std::nullopt;
    // Répertoire is 11 bytes in UTF-8, where é takes two (C3 A9), and 10 in Windows-1252, where é
    // is the single byte E9.
    return Utf8ToCp1252(text);
}

// Finds the string a row writes to, or gives null if the form has no such place. The pointer leads
// into the control or menu item itself, so an assignment through it changes the window's own
// field. Use it at once and do not keep it, as it is valid no longer than its owner.
std::string* TargetText(Form& form, const InterfaceText& text) {
    // An empty name means the form, which is a Control too: of the two TForm6 rows, the first sets
    // the title and the second the label inside.
    Control* control = text.Control.empty() ? &form : form.FindControl(text.Control);
    // Caption and Text share one field, so a Prompt row changes the Caption of its list box. A
    // control that is found ends the search, even if a menu item has the same name.
    if (control) return text.Property == TextProperty::Hint ? &control->Hint : &control->Caption;
    MenuItem* item = form.FindMenuItem(text.Control);
    // On a menu item a row can set the caption alone: a hint or list text aimed at one falls
    // through to null and is skipped.
    if (item && text.Property == TextProperty::Caption) return &item->Caption;
    return nullptr;
}

} // namespace

// Joins the two tables at the first call and hands out the same vector from then on, so callers
// may keep the reference while the program runs. The C++ rule for local statics has it built once,
// even if two threads arrive together.
const std::vector<InterfaceTextRow>& InterfaceTextRows() {
    static const std::vector<InterfaceTextRow> rows = [] {
        std::vector<InterfaceTextRow> all = MainWindowRows();
        std::vector<InterfaceTextRow> dialogs = DialogRows();
        // The main window stays in front of the dialogs, and this is the order in which a language
        // is applied. Copying a row copies its pointers, not its texts.
        all.insert(all.end(), dialogs.begin(), dialogs.end());
        return all;
    }();
    return rows;
}

// Converts the rows at the first call, which also builds InterfaceTextRows if needed, and keeps
// the result, so a later change of language costs no conversion. The entries have the order and
// number of the rows: index 5 here is index 5 there.
const std::vector<InterfaceText>& InterfaceTexts() {
    static const std::vector<InterfaceText> texts = [] {
        std::vector<InterfaceText> all;
        // Form and Control become std::string here, so neither may be null in a row; "" names the
        // window. The texts must be listed as French, English, Spanish, the order of the Language
        // enum, because In uses the enum value as an index: Spanish is 2 and picks the third.
        for (const InterfaceTextRow& row : InterfaceTextRows())
            all.push_back(
                {row.Form,
                 row.Control,
                 row.Property,
                 {Converted(row.French), Converted(row.English), Converted(row.Spanish)}});
        return all;
    }();
    return texts;
}

// Uses the same lookup as ApplyInterfaceTexts, so both agree on what exists. It does not compare
// text.Form with the form's name: pass the window the row names, since another may have a control
// of the same name. BitBtn2, for example, has rows in TForm1 and in several dialogs.
bool HasTextTarget(Form& form, const InterfaceText& text) {
    return TargetText(form, text) != nullptr;
}

// Goes through the texts once from top to bottom and overwrites the fields it finds. What a field
// held before, including text put there by other code, is lost where the row has a value. The
// entries of a LanguageTable do not change here; they need its own Apply.
void ApplyInterfaceTexts(const Application& app, Language language) {
    // The window found for an earlier row, kept because the rows of one window stand together and
    // can then share one search.
    Form* form = nullptr;
    for (const InterfaceText& text : InterfaceTexts()) {
        const std::optional<std::string>& value = text.In(language);
        // Label55 of TForm2 has no Spanish text: after English it goes on showing "The pull-up
        // resistor", after French "Résistances de Tirage".
        if (!value) continue;
        // Searches when the window name changes or when the last search found nothing. For a
        // window that does not exist, each row with a text therefore searches again and is skipped
        // below, which is slower but gives the same result.
        if (!form || form->Name() != text.Form) form = app.FindForm(text.Form);
        if (!form) continue;
        // The value is copied, so the stored text stays ready for the next change of language. A
        // missing control or menu item is passed over silently; HasTextTarget can find such rows.
        if (std::string* target = TargetText(*form, text)) *target = *value;
    }
}

} // namespace quorvel
