<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Common</name>
    <message>
        <source>List index out of bounds (%d)</source>
        <translation>Indice de liste hors limites (%d)</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>« %s » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid floating point value</source>
        <translation>« %s » n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>Cannot assign a %s to a %s</source>
        <translation>Impossible d&apos;affecter un %s à un %s</translation>
    </message>
    <message>
        <source>unknown user</source>
        <translation>utilisateur inconnu</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>This file is read-only.</source>
        <translation>Ce fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot load a file that is not a %s file!</source>
        <translation>Impossible de charger un fichier qui n&apos;est pas un fichier %s !</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Do you want to save changes you made to<byte value="xd"/>%s?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à<byte value="xd"/>%s ?</translation>
    </message>
    <message>
        <source>Do you want to revert to saved<byte value="xd"/>%s?</source>
        <translation>Voulez-vous revenir à la version enregistrée de<byte value="xd"/>%s ?</translation>
    </message>
    <message>
        <source>%s is being used by %s. Do you want to make a copy?</source>
        <translation>%s est utilisé par %s. Voulez-vous en faire une copie ?</translation>
    </message>
    <message>
        <source>%s is being used by %s.</source>
        <translation>%s est utilisé par %s.</translation>
    </message>
    <message>
        <source>another user</source>
        <translation>un autre utilisateur</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%s&quot;: %s</source>
        <translation>Impossible de lire le fichier « %s » : %s</translation>
    </message>
    <message>
        <source>Cannot write the file: %s</source>
        <translation>Impossible d&apos;écrire le fichier : %s</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%s&quot;: %s</source>
        <translation>Impossible d&apos;écrire le fichier « %s » : %s</translation>
    </message>
    <message>
        <source>it is larger than %d MB, far larger than any loan document</source>
        <translation>il dépasse %d Mo, bien plus que tout document de prêt</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads in a circle</source>
        <translation>c&apos;est un lien symbolique qui tourne en rond</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>c&apos;est un lien symbolique qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it has %d names (hard links), and saving would separate them</source>
        <translation>il porte %d noms (liens physiques), et l&apos;enregistrement les séparerait</translation>
    </message>
    <message>
        <source>it belongs to another user or group, and saving would make it yours</source>
        <translation>il appartient à un autre utilisateur ou groupe, et l&apos;enregistrement vous en rendrait propriétaire</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>not a day number</source>
        <translation>pas un numéro de jour</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>pas un nombre entier</translation>
    </message>
    <message>
        <source>a date outside the years 1900 to 9998</source>
        <translation>une date hors des années 1900 à 9998</translation>
    </message>
    <message>
        <source>a period of 0 days</source>
        <translation>une période de 0 jour</translation>
    </message>
    <message>
        <source>a period of 0 weeks</source>
        <translation>une période de 0 semaine</translation>
    </message>
    <message>
        <source>a period of 0 years</source>
        <translation>une période de 0 année</translation>
    </message>
    <message>
        <source>%s = &quot;%s&quot;: %s; used as it is</source>
        <translation>%s = « %s » : %s ; utilisé tel quel</translation>
    </message>
    <message>
        <source>%s = &quot;%s&quot;: %s; %s used instead</source>
        <translation>%s = « %s » : %s ; %s utilisé à la place</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Some values of %s could not be used as they are stored:</source>
        <translation>Certaines valeurs de %s n&apos;ont pas pu être utilisées telles qu&apos;enregistrées :</translation>
    </message>
    <message>
        <source>Loading Customer Information...</source>
        <translation>Chargement des informations client...</translation>
    </message>
    <message>
        <source>Exporting Customer Information...</source>
        <translation>Exportation des informations client...</translation>
    </message>
    <message>
        <source>This file is not a loan document.</source>
        <translation>Ce fichier n&apos;est pas un document de prêt.</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>pas une date</translation>
    </message>
    <message>
        <source> (Copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source>This file is in use by another application or user.</source>
        <translation>Ce fichier est utilisé par une autre application ou un autre utilisateur.</translation>
    </message>
    <message>
        <source>Disclosed APR</source>
        <translation>APR communiqué</translation>
    </message>
    <message>
        <source>Disclosed Finance Charge</source>
        <translation>Coût du crédit déclaré</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Due Mode</source>
        <translation>Mode d&apos;échéance</translation>
    </message>
    <message>
        <source>What to calculate</source>
        <translation>Valeur à calculer</translation>
    </message>
    <message>
        <source>Amortized in</source>
        <translation>Amorti en</translation>
    </message>
    <message>
        <source>%d is not valid value for Number of Payment.<byte value="xd"/>The maximum allowed value is %d</source>
        <translation>%d n&apos;est pas une valeur valide pour le nombre d&apos;échéances.<byte value="xd"/>La valeur maximale autorisée est %d.</translation>
    </message>
    <message>
        <source>Too many compound periods!</source>
        <translation>Trop de périodes de capitalisation !</translation>
    </message>
    <message>
        <source>Exporting Initial Loan Parameters...</source>
        <translation>Exportation des paramètres du prêt...</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Périodicité des échéances</translation>
    </message>
    <message>
        <source>Compound Frequency</source>
        <translation>Période de capitalisation</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Date du contrat</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Échéance périodique</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Paiement ballon</translation>
    </message>
    <message>
        <source>Balloon Payment - Amount</source>
        <translation>Paiement ballon – montant</translation>
    </message>
    <message>
        <source>Balloon Payment - Position</source>
        <translation>Paiement ballon – position</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Méthode d&apos;amortissement</translation>
    </message>
    <message>
        <source>Loading Initial Loan Parameters...</source>
        <translation>Chargement des paramètres du prêt...</translation>
    </message>
    <message>
        <source>not valid value</source>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>Accumulate Cents</source>
        <translation>Cumuler les centimes</translation>
    </message>
    <message>
        <source>Canadian Mortgage</source>
        <translation>Hypothèque canadienne</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Escrow Payment</source>
        <translation>Versement en fiducie</translation>
    </message>
    <message>
        <source>Rate Year</source>
        <translation>Base de calcul</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Décaissement</translation>
    </message>
    <message>
        <source>Number of Rows</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Loading Loan Schedule...</source>
        <translation>Chargement du tableau d&apos;amortissement...</translation>
    </message>
    <message>
        <source>Row #</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>360-day year (U.S. method)</source>
        <translation>Année de 360 jours (méthode américaine)</translation>
    </message>
    <message>
        <source>360-day year (European method)</source>
        <translation>Année de 360 jours (méthode européenne)</translation>
    </message>
    <message>
        <source>364-day year</source>
        <translation>Année de 364 jours</translation>
    </message>
    <message>
        <source>365-day year</source>
        <translation>Année de 365 jours</translation>
    </message>
    <message>
        <source>366-day year</source>
        <translation>Année de 366 jours</translation>
    </message>
    <message>
        <source>365/360-day year</source>
        <translation>Année de 365/360 jours</translation>
    </message>
    <message>
        <source>Actuarial method</source>
        <translation>Méthode actuarielle</translation>
    </message>
    <message>
        <source>U.S. rule method</source>
        <translation>Règle américaine</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>BI-weekly</source>
        <translation>Bihebdomadaire</translation>
    </message>
    <message>
        <source>Half monthly</source>
        <translation>Bimensuelle</translation>
    </message>
    <message>
        <source>Four weekly</source>
        <translation>Toutes les quatre semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>BI-monthly</source>
        <translation>Bimestrielle</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>Semiannually</source>
        <translation>Semestrielle</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not valid &quot;Rate Year&quot; value</source>
        <translation>« %s » n&apos;est pas une valeur valide pour « Base de calcul »</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Date de l&apos;hypothèque</translation>
    </message>
    <message>
        <source>PFC - Fixed Amount</source>
        <translation>Frais payés d&apos;avance – montant fixe</translation>
    </message>
    <message>
        <source>PFC - Percent</source>
        <translation>Frais payés d&apos;avance – pourcentage</translation>
    </message>
    <message>
        <source>Period too long!<byte value="xd"/>Maturity date after 01/01/9999!</source>
        <translation>Période trop longue !<byte value="xd"/>L&apos;échéance finale tomberait après le 01/01/9999 !</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export To</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>%s may contain features that are not compatible with the file format you have chosen. When you load the loan from this file you may loose some information. <byte value="xd"/><byte value="xd"/>Do you want to save the document in this format?</source>
        <translation>%s peut contenir des éléments que le format de fichier choisi ne prend pas en charge. En rechargeant le prêt depuis ce fichier, vous risquez de perdre des informations. <byte value="xd"/><byte value="xd"/>Voulez-vous enregistrer le document dans ce format ?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Ozmira Standard file (*.ozs)</source>
        <translation>Fichier Ozmira Standard (*.ozs)</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>Program error: the image &quot;%1&quot; is missing.</source>
        <translation>Erreur du programme : l&apos;image « %1 » est introuvable.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds no web address that can be opened.</source>
        <translation>%1 ne contient aucune adresse web qui puisse être ouverte.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1</translation>
    </message>
    <message>
        <source>Cannot open the help file %1:<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1 :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Help topic %1 is not in this manual</source>
        <translation>La rubrique d&apos;aide %1 ne figure pas dans ce manuel</translation>
    </message>
    <message>
        <source>Unknown help macro: %1</source>
        <translation>Macro d&apos;aide inconnue : %1</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>not a recovery copy</source>
        <translation>ce n&apos;est pas une copie de récupération</translation>
    </message>
    <message>
        <source>a line of its header does not read</source>
        <translation>une ligne de son en-tête est illisible</translation>
    </message>
    <message>
        <source>it is incomplete</source>
        <translation>elle est incomplète</translation>
    </message>
    <message>
        <source>its content is damaged</source>
        <translation>son contenu est endommagé</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>son en-tête est endommagé</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>The settings file %s cannot be written: %s</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %s : %s</translation>
    </message>
    <message>
        <source>The settings file %s cannot be read: %s</source>
        <translation>Impossible de lire le fichier de paramètres %s : %s</translation>
    </message>
    <message>
        <source>The program runs on its default settings and keeps what you change only until it ends; the stored settings stay as they are.</source>
        <translation>Le programme fonctionne avec ses paramètres par défaut et ne conserve vos modifications que jusqu&apos;à sa fermeture ; les paramètres enregistrés restent inchangés.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The settings file %s is in use by another program.</source>
        <translation>Le fichier de paramètres %s est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The settings file %s is damaged (%s) and cannot be set aside: %s</source>
        <translation>Le fichier de paramètres %s est endommagé (%s) et ne peut pas être mis de côté : %s</translation>
    </message>
    <message>
        <source>The settings file %s was damaged (%s). It has been kept as %s, and the program starts with new settings.</source>
        <translation>Le fichier de paramètres %s était endommagé (%s). Il a été conservé sous le nom %s, et le programme démarre avec de nouveaux paramètres.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>Row #</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Intérêts dus</translation>
    </message>
    <message>
        <source>Total %d</source>
        <translation>Total %d</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>DisclosureOptionsGroup</name>
    <message>
        <source>Truth in Lending disclosure</source>
        <translation>Déclaration Truth in Lending</translation>
    </message>
    <message>
        <source>Paying off early may cost a pena&amp;lty</source>
        <translation>Un remboursement anticipé peut coûter une pé&amp;nalité</translation>
    </message>
    <message>
        <source>Paying off early may earn a &amp;refund of finance charge</source>
        <translation>Un remboursement anticipé peut donner droit à un rem&amp;boursement du coût du crédit</translation>
    </message>
    <message>
        <source>The figures are &amp;estimates (marked e)</source>
        <translation>Les montants sont des es&amp;timations (marqués e)</translation>
    </message>
    <message>
        <source>Print the &amp;itemization of the amount financed</source>
        <translation>Imprimer le &amp;détail du montant financé</translation>
    </message>
</context>
<context>
    <name>TOzmiraCupounsForm</name>
    <message>
        <source>Generated by:</source>
        <translation>Généré par :</translation>
    </message>
</context>
<context>
    <name>TOzmiraSetupStd</name>
    <message>
        <source>For inquiries, please call:</source>
        <translation>Pour tout renseignement, appelez le :</translation>
    </message>
    <message>
        <source>Finance officer, Phone </source>
        <translation>Agent de crédit, téléphone </translation>
    </message>
</context>
<context>
    <name>TPrintBookForm</name>
    <message>
        <source>Payment Book</source>
        <translation>Carnet de paiements</translation>
    </message>
    <message>
        <source>Payment #</source>
        <translation>Échéance n°</translation>
    </message>
    <message>
        <source>Payment Date:</source>
        <translation>Date de paiement :</translation>
    </message>
    <message>
        <source>1. Check #</source>
        <translation>1. Chèque n°</translation>
    </message>
    <message>
        <source>2. Date</source>
        <translation>2. Date</translation>
    </message>
    <message>
        <source>3. Amount</source>
        <translation>3. Montant</translation>
    </message>
    <message>
        <source>Borrower:</source>
        <translation>Emprunteur :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Date Due:</source>
        <translation>Date d&apos;échéance :</translation>
    </message>
    <message>
        <source>Total Amount Paid:</source>
        <translation>Montant total payé :</translation>
    </message>
    <message>
        <source>If Payment is Delayed After:</source>
        <translation>En cas de retard après le :</translation>
    </message>
    <message>
        <source>Delayed Payment = (Payment + Late Fees)</source>
        <translation>Paiement en retard = (échéance + frais de retard)</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Taxes and Insurances:</source>
        <translation>Taxes et assurances :</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>There is nothing to print in &quot;%1&quot;: the loan has no payments.</source>
        <translation>Rien à imprimer dans « %1 » : le prêt n&apos;a aucune échéance.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer au format PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TPrintLoanSchForm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <source>Loan Amortization</source>
        <translation>Amortissement du prêt</translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Page : </translation>
    </message>
    <message>
        <source>Loan Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Paramètres du prêt</translation>
    </message>
    <message>
        <source>Amortization Method</source>
        <translation>Méthode d&apos;amortissement</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Date du contrat</translation>
    </message>
    <message>
        <source>Payments Frequency</source>
        <translation>Périodicité des échéances</translation>
    </message>
    <message>
        <source>Compound Period</source>
        <translation>Période de capitalisation</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Canadian Mortgage</source>
        <translation>Hypothèque canadienne</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>US Equivalent Rate</source>
        <translation>Taux équivalent américain</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Échéance périodique</translation>
    </message>
    <message>
        <source>Interest Year</source>
        <translation>Base de calcul</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Paiement ballon</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Frais financiers payés d&apos;avance</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Date de l&apos;hypothèque</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Intérêts payés d&apos;avance</translation>
    </message>
    <message>
        <source>Amount from %</source>
        <translation>Montant en %</translation>
    </message>
    <message>
        <source>Fixed Amount</source>
        <translation>Montant fixe</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Total des frais d&apos;avance</translation>
    </message>
    <message>
        <source>Amt Financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>Accumulate Cents</source>
        <translation>Cumuler les centimes</translation>
    </message>
    <message>
        <source>Total Principal</source>
        <translation>Total du capital</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total Escrow</source>
        <translation>Total en fiducie</translation>
    </message>
    <message>
        <source>Total Payments</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Maturity Date</source>
        <translation>Date d&apos;échéance finale</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Taux journalier</translation>
    </message>
    <message>
        <source>Pmts Per Year</source>
        <translation>Échéances par an</translation>
    </message>
    <message>
        <source>Printed by: </source>
        <translation>Imprimé par : </translation>
    </message>
    <message>
        <source>Generated by:</source>
        <translation>Généré par :</translation>
    </message>
    <message>
        <source>Customer&apos;s Name: </source>
        <translation>Nom du client : </translation>
    </message>
    <message>
        <source>Customer&apos;s Address: </source>
        <translation>Adresse du client : </translation>
    </message>
    <message>
        <source>EU APRC</source>
        <translation>TAEG</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>Preparing the pages...</source>
        <translation>Préparation des pages...</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>TPrintSchSmallForm</name>
    <message>
        <source>Row #</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Date de paiement</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Échéance périodique</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Intérêts dus</translation>
    </message>
    <message>
        <source>Totals for</source>
        <translation>Totaux pour</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
</context>
<context>
    <name>TRegistryKS</name>
    <message>
        <source>Failed to get data for &apos;%s&apos;</source>
        <translation>Impossible de lire les données de « %s »</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%s&apos;</source>
        <translation>Impossible d&apos;écrire les données de « %s »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%s&apos;</source>
        <translation>Type de données non valide pour « %s »</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Impossible de créer la clé %s</translation>
    </message>
</context>
<context>
    <name>TRegistryStrings</name>
    <message>
        <source>List index out of bounds (%d)</source>
        <translation>Indice de liste hors limites (%d)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Cannot start printing &quot;%1&quot;.</source>
        <translation>Impossible de lancer l&apos;impression de « %1 ».</translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message>
        <source>Customer Information</source>
        <translation>Informations client</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État/Province</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Phone Alt</source>
        <translation>Autre téléphone</translation>
    </message>
    <message>
        <source>Base Loan Parameters</source>
        <translation>Paramètres de base du prêt</translation>
    </message>
    <message>
        <source>Amortization Method</source>
        <translation>Méthode d&apos;amortissement</translation>
    </message>
    <message>
        <source>Contract Date</source>
        <translation>Date du contrat</translation>
    </message>
    <message>
        <source>Payment Frequency</source>
        <translation>Périodicité des échéances</translation>
    </message>
    <message>
        <source>Compound Period</source>
        <translation>Période de capitalisation</translation>
    </message>
    <message>
        <source>First Due Date</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Number Of Payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Échéance périodique</translation>
    </message>
    <message>
        <source>Interest Year</source>
        <translation>Base de calcul</translation>
    </message>
    <message>
        <source>Interest Rate Type</source>
        <translation>Type de taux</translation>
    </message>
    <message>
        <source>CANADIAN MORTGAGE</source>
        <translation>HYPOTHÈQUE CANADIENNE</translation>
    </message>
    <message>
        <source>US TYPE</source>
        <translation>TYPE AMÉRICAIN</translation>
    </message>
    <message>
        <source>U.S. Rate</source>
        <translation>Taux américain</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Paiement ballon</translation>
    </message>
    <message>
        <source>Payment #</source>
        <translation>Échéance n°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Mortgage Loan Settings</source>
        <translation>Paramètres du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Mortgage Date</source>
        <translation>Date de l&apos;hypothèque</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Intérêts payés d&apos;avance</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Frais financiers payés d&apos;avance</translation>
    </message>
    <message>
        <source>Per cent from Loan Amount</source>
        <translation>Pourcentage du montant du prêt</translation>
    </message>
    <message>
        <source>Fixed Amount</source>
        <translation>Montant fixe</translation>
    </message>
    <message>
        <source>Additional/Output Loan Parameters</source>
        <translation>Paramètres complémentaires et résultats</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Total des frais d&apos;avance</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>Maturity Date</source>
        <translation>Date d&apos;échéance finale</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Taux journalier</translation>
    </message>
    <message>
        <source>Payments Per Year</source>
        <translation>Échéances par an</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Date de paiement</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Montant de l&apos;échéance</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Interest Unpaid</source>
        <translation>Intérêts impayés</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>s.o.</translation>
    </message>
</context>
<context>
    <name>ozmira::ChartsCommand</name>
    <message>
        <source>&amp;Charts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>Show the charts of the loan</source>
        <translation>Afficher les graphiques du prêt</translation>
    </message>
</context>
<context>
    <name>ozmira::ChartsForm</name>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>E&amp;xtra per payment:</source>
        <translation>&amp;Supplément par échéance :</translation>
    </message>
    <message>
        <source>What if each payment were this much more?</source>
        <translation>Et si chaque échéance était majorée de ce montant ?</translation>
    </message>
    <message>
        <source>Payments saved:</source>
        <translation>Échéances économisées :</translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation>Intérêts économisés :</translation>
    </message>
    <message>
        <source>New last date:</source>
        <translation>Nouvelle dernière date :</translation>
    </message>
    <message>
        <source>&amp;Export Chart...</source>
        <translation>&amp;Exporter le graphique...</translation>
    </message>
    <message>
        <source>Save the chart shown as a PNG picture or an SVG drawing</source>
        <translation>Enregistrer le graphique affiché en image PNG ou en dessin SVG</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Principal and Interest per Year</source>
        <translation>Capital et intérêts par année</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Fiscal year</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Paid in the year</source>
        <translation>Payé dans l&apos;année</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Balance paying %1 more</source>
        <translation>Capital restant dû en payant %1 de plus</translation>
    </message>
    <message>
        <source>The extra amount cannot be negative.</source>
        <translation>Le supplément ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>No what-if: %1</source>
        <translation>Pas de simulation : %1</translation>
    </message>
    <message>
        <source>Cannot write the chart to %1:<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;écrire le graphique dans %1 :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>L&apos;image n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
</context>
<context>
    <name>ozmira::LoanUndo</name>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>ozmira::TAboutBoxForm</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Build %1.%2</source>
        <translation>Build %1.%2</translation>
    </message>
</context>
<context>
    <name>ozmira::TAboutForm</name>
    <message>
        <source>Professional Edition</source>
        <translation>Professional Edition</translation>
    </message>
</context>
<context>
    <name>ozmira::TBitBtnEx</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
</context>
<context>
    <name>ozmira::TBorrowerInfoForm</name>
    <message>
        <source>Customer Information</source>
        <translation>Informations client</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Enter the customer information (name, address, etc.) that you want to be printed on the Ozmira® printout.</source>
        <translation>Saisissez les informations client (nom, adresse, etc.) à imprimer sur les documents Ozmira®.</translation>
    </message>
</context>
<context>
    <name>ozmira::DateEdit</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n&apos;est pas une date valide</translation>
    </message>
</context>
<context>
    <name>ozmira::ExportScheduleDialog</name>
    <message>
        <source>Export Schedule</source>
        <translation>Exporter le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV, comma-separated values (*.csv)</source>
        <translation>CSV, valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Regional list separator (%1)</source>
        <translation>Séparateur de liste régional (%1)</translation>
    </message>
    <message>
        <source>&amp;Totals for each fiscal year</source>
        <translation>&amp;Totaux de chaque exercice</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptForm</name>
    <message>
        <source>Borrower</source>
        <translation>Emprunteur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>&amp;City</source>
        <translation>&amp;Ville</translation>
    </message>
    <message>
        <source>&amp;State</source>
        <translation>&amp;État/Province</translation>
    </message>
    <message>
        <source>&amp;ZIP</source>
        <translation>&amp;Code postal</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Téléphone</translation>
    </message>
    <message>
        <source>Ph. Al&amp;t</source>
        <translation>Autre té&amp;l.</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <translation>Co&amp;urriel</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptProForm</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Remarques</translation>
    </message>
    <message>
        <source>Late Fees</source>
        <translation>Frais de retard</translation>
    </message>
    <message>
        <source>Late &amp;Days</source>
        <translation>&amp;Jours de grâce</translation>
    </message>
    <message>
        <source>&amp;Percent</source>
        <translation>&amp;Pourcentage</translation>
    </message>
    <message>
        <source>Max &amp;Amount</source>
        <translation>Montant &amp;maximal</translation>
    </message>
    <message>
        <source>Coupons print order</source>
        <translation>Ordre d&apos;impression des coupons</translation>
    </message>
    <message>
        <source>Choose type of print preview and print of the payment coupons.
Choose 1, 2, 3, 4, 5 to have the payments in continuous order or
choose 1, 3, 5, 7, 2, 4, 6 to have the coupons ready to be cut after being printed!</source>
        <translation>Choisissez l&apos;ordre des coupons de paiement dans l&apos;aperçu et à l&apos;impression.
Avec 1, 2, 3, 4, 5, les échéances se suivent dans l&apos;ordre ;
avec 1, 3, 5, 7, 2, 4, 6, les coupons sont prêts à découper dès l&apos;impression !</translation>
    </message>
    <message>
        <source>&amp;1, 2, 3, 4, 5</source>
        <translation>&amp;1, 2, 3, 4, 5</translation>
    </message>
    <message>
        <source>1, &amp;3, 5, 7, 2, 4, 6 (ready-to-be-cut)</source>
        <translation>1, &amp;3, 5, 7, 2, 4, 6 (prêt à découper)</translation>
    </message>
    <message>
        <source>Coupons per &amp;page</source>
        <translation>Coupons par &amp;page</translation>
    </message>
    <message>
        <source>&amp;Space between coupons</source>
        <translation>&amp;Espace entre les coupons</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>End of the fiscal year:</source>
        <translation>Fin de l&apos;exercice :</translation>
    </message>
    <message>
        <source>Choose the end of the fiscal year.</source>
        <translation>Choisissez la fin de l&apos;exercice.</translation>
    </message>
    <message>
        <source>Invalid date settings</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>The number of coupons per page must be at least 1.</source>
        <translation>Le nombre de coupons par page doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <source>Recovery copies</source>
        <translation>Copies de récupération</translation>
    </message>
    <message>
        <source>A few seconds after your last change, the changes not yet saved are kept in a recovery copy. Should the program end without saving them, the next start offers them back. Off keeps no recovery copies.</source>
        <translation>Quelques secondes après votre dernière modification, les modifications non encore enregistrées sont conservées dans une copie de récupération. Si le programme se termine sans les enregistrer, le démarrage suivant vous les propose à nouveau. Désactivé ne conserve aucune copie de récupération.</translation>
    </message>
    <message>
        <source>&amp;Write a recovery copy after</source>
        <translation>É&amp;crire une copie de récupération après</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ozmira::TGenOptStdForm</name>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Enter the lending company information (name, address, etc.) that you want to be printed on the Ozmira® printout.</source>
        <translation>Saisissez les informations du prêteur (nom, adresse, etc.) à imprimer sur les documents Ozmira®.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Additional Settings</source>
        <translation>Paramètres complémentaires</translation>
    </message>
    <message>
        <source>Choose to view or not Annual Percentage Rate (APR) information on the Ozmira® screens and printouts.</source>
        <translation>Indiquez si le taux annuel (APR) doit figurer dans les fenêtres et les impressions d&apos;Ozmira®.</translation>
    </message>
    <message>
        <source>Show APR Information on screens and printouts?</source>
        <translation>Afficher le taux annuel (APR) dans les fenêtres et les impressions ?</translation>
    </message>
    <message>
        <source>The company needs a name.</source>
        <translation>La société doit avoir un nom.</translation>
    </message>
    <message>
        <source>The EU APRC is shown with 1 to 6 decimals.</source>
        <translation>Le TAEG est affiché avec 1 à 6 décimales.</translation>
    </message>
    <message>
        <source>Show the EU APRC on screens and printouts?</source>
        <translation>Afficher le TAEG (UE) à l&apos;écran et sur les impressions ?</translation>
    </message>
    <message>
        <source>EU APRC &amp;decimals</source>
        <translation>&amp;Décimales du TAEG</translation>
    </message>
</context>
<context>
    <name>ozmira::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
</context>
<context>
    <name>ozmira::THelper</name>
    <message>
        <source>Contents and &amp;Index</source>
        <translation>&amp;Sommaire et index</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1...</translation>
    </message>
</context>
<context>
    <name>ozmira::TLoanCalcShowForm</name>
    <message>
        <source>CANADIAN MORTGAGE</source>
        <translation>HYPOTHÈQUE CANADIENNE</translation>
    </message>
    <message>
        <source>US TYPE</source>
        <translation>TYPE AMÉRICAIN</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Solve For</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Solve for &amp;Loan Amount</source>
        <translation>Calculer le &amp;montant du prêt</translation>
    </message>
    <message>
        <source>Turn on/off automatic loan amount calculation</source>
        <translation>Activer ou désactiver le calcul automatique du montant du prêt</translation>
    </message>
    <message>
        <source>Solve for &amp;Interest Rate</source>
        <translation>Calculer le &amp;taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Turn on/off automatic rate calculation</source>
        <translation>Activer ou désactiver le calcul automatique du taux</translation>
    </message>
    <message>
        <source>Solve for &amp;Due in Terms</source>
        <translation>Calculer le &amp;nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Turn on/off automatic number of pmt calculation</source>
        <translation>Activer ou désactiver le calcul automatique du nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Solve for &amp;Periodic Payment</source>
        <translation>Calculer l&apos;&amp;échéance périodique</translation>
    </message>
    <message>
        <source>Turn on/off automatic periodic payment calculation</source>
        <translation>Activer ou désactiver le calcul automatique de l&apos;échéance périodique</translation>
    </message>
    <message>
        <source>Solve for &amp;Nothing</source>
        <translation>Ne &amp;rien calculer</translation>
    </message>
    <message>
        <source>Short &amp;Due Mode</source>
        <translation>&amp;Durée réduite</translation>
    </message>
    <message>
        <source>Turn on/off the short due mode</source>
        <translation>Activer ou désactiver la durée réduite</translation>
    </message>
    <message>
        <source>&amp;View Schedule</source>
        <translation>&amp;Afficher le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Show the payment schedule</source>
        <translation>Afficher le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Imprimer le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>&amp;Print Coupons</source>
        <translation>Imprimer les cou&amp;pons</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Base Parameters</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Amortization &amp;Method</source>
        <translation>&amp;Méthode d&apos;amortissement</translation>
    </message>
    <message>
        <source>Contract &amp;Date</source>
        <translation>&amp;Date du contrat</translation>
    </message>
    <message>
        <source>Paymen&amp;t Frequency</source>
        <translation>&amp;Périodicité des échéances</translation>
    </message>
    <message>
        <source>&amp;Compound Period</source>
        <translation>Période de &amp;capitalisation</translation>
    </message>
    <message>
        <source>First D&amp;ue Date</source>
        <translation>P&amp;remière échéance</translation>
    </message>
    <message>
        <source>Interest &amp;Rate Type</source>
        <translation>&amp;Type de taux</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>M&amp;ontant du prêt</translation>
    </message>
    <message>
        <source>&amp;Interest Rate</source>
        <translation>Taux d&apos;&amp;intérêt</translation>
    </message>
    <message>
        <source>Due/Amortized i&amp;n terms</source>
        <translation>Dû/amorti e&amp;n échéances</translation>
    </message>
    <message>
        <source>Periodic Pa&amp;yment</source>
        <translation>Montant de l&apos;éc&amp;héance</translation>
    </message>
    <message>
        <source>Intere&amp;st Year</source>
        <translation>Ba&amp;se de calcul</translation>
    </message>
    <message>
        <source>U.S. Rate</source>
        <translation>Taux américain</translation>
    </message>
    <message>
        <source>&amp;Balloon Payment</source>
        <translation>Paiement &amp;ballon</translation>
    </message>
    <message>
        <source>Turn on/off the balloon mode</source>
        <translation>Activer ou désactiver le paiement ballon</translation>
    </message>
    <message>
        <source>Change the position of the balloon payment</source>
        <translation>Modifier la position du paiement ballon</translation>
    </message>
    <message>
        <source>Position in sch&amp;edule</source>
        <translation>Position dans le tab&amp;leau</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Mortgage &amp;Loan</source>
        <translation>Prêt h&amp;ypothécaire</translation>
    </message>
    <message>
        <source>Turn on/off the mortgage mode</source>
        <translation>Activer ou désactiver le prêt hypothécaire</translation>
    </message>
    <message>
        <source>Mort&amp;gage date</source>
        <translation>Date d&amp;e l&apos;hypothèque</translation>
    </message>
    <message>
        <source>Prepaid Interest</source>
        <translation>Intérêts payés d&apos;avance</translation>
    </message>
    <message>
        <source>Prepaid Finance Charges</source>
        <translation>Frais financiers payés d&apos;avance</translation>
    </message>
    <message>
        <source>&amp;% from Loan Amount</source>
        <translation>&amp;% du montant du prêt</translation>
    </message>
    <message>
        <source>Fi&amp;xed Amount</source>
        <translation>Montant &amp;fixe</translation>
    </message>
    <message>
        <source>Output Parameters</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Total PFC</source>
        <translation>Total des frais d&apos;avance</translation>
    </message>
    <message>
        <source>Amt Financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Last Date</source>
        <translation>Dernière date</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Dernière échéance</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel (APR)</translation>
    </message>
    <message>
        <source>Daily Rate</source>
        <translation>Taux journalier</translation>
    </message>
    <message>
        <source>Pmts Per Year</source>
        <translation>Échéances par an</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>UNDEF</source>
        <translation>INDÉF</translation>
    </message>
    <message>
        <source>The loan is set incorrectly. Check the loan parameters.</source>
        <translation>Le prêt est mal défini. Vérifiez les paramètres du prêt.</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>Within %1: %2</source>
        <translation>Dans la tolérance de %1 : %2</translation>
    </message>
    <message>
        <source>Outside %1: %2</source>
        <translation>Hors tolérance de %1 : %2</translation>
    </message>
    <message>
        <source>Nothing to check</source>
        <translation>Rien à vérifier</translation>
    </message>
    <message>
        <source>A disclosed APR is accurate within 1/8 percentage point of the Reg Z APR, or 1/4 point when the transaction is irregular</source>
        <translation>Un APR communiqué est exact s&apos;il s&apos;écarte d&apos;au plus 1/8 de point de l&apos;APR Reg Z, ou d&apos;au plus 1/4 de point pour une opération irrégulière</translation>
    </message>
    <message>
        <source>Reg Z APR</source>
        <translation>APR Reg Z</translation>
    </message>
    <message>
        <source>The annual percentage rate of Regulation Z (actuarial method)</source>
        <translation>L&apos;APR (Annual Percentage Rate) de la Regulation Z (méthode actuarielle)</translation>
    </message>
    <message>
        <source>Disclosed A&amp;PR</source>
        <translation>APR &amp;communiqué</translation>
    </message>
    <message>
        <source>The APR you disclose, checked against the Reg Z APR; empty for none</source>
        <translation>L&apos;APR que vous communiquez, vérifié par rapport à l&apos;APR Reg Z ; vide si aucun</translation>
    </message>
    <message>
        <source>Print Sche&amp;dule</source>
        <translation>Imprimer le tableau d&apos;&amp;amortissement</translation>
    </message>
    <message>
        <source>A disclosed finance charge is accurate when it is not more than 5.00 above or below the actual one (amount financed of 1,000.00 or less), 10.00 above 1,000.00</source>
        <translation>Un coût du crédit déclaré est exact s&apos;il ne s&apos;écarte pas de plus de 5,00, en plus ou en moins, du coût réel (montant financé de 1 000,00 ou moins) ou de plus de 10,00 (au-delà)</translation>
    </message>
    <message>
        <source>Finance Charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Total of payments less amount financed: the cost of the credit in money</source>
        <translation>Total des paiements moins le montant financé : le coût du crédit en argent</translation>
    </message>
    <message>
        <source>Disclosed Finance Charge</source>
        <translation>Coût du crédit déclaré</translation>
    </message>
    <message>
        <source>The finance charge you disclose, checked against the schedule&apos;s; empty for none</source>
        <translation>Le coût du crédit que vous déclarez, vérifié par rapport à celui du tableau ; vide pour aucun</translation>
    </message>
    <message>
        <source>EU APRC</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>The annual percentage rate of charge of the European consumer-credit rules: an effective yearly rate</source>
        <translation>Le taux annuel effectif global des règles européennes du crédit à la consommation : un taux annuel effectif</translation>
    </message>
</context>
<context>
    <name>ozmira::TMainProForm</name>
    <message>
        <source>Print the payment coupouns</source>
        <translation>Imprimer les coupons de paiement</translation>
    </message>
    <message>
        <source>Coupons</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importer depuis un fichier</translation>
    </message>
    <message>
        <source>Save Co&amp;upons as PDF...</source>
        <translation>Enregistrer les co&amp;upons au format PDF...</translation>
    </message>
    <message>
        <source>Save the payment coupons as a PDF file</source>
        <translation>Enregistrer les coupons de paiement dans un fichier PDF</translation>
    </message>
    <message>
        <source>The end of the fiscal year stored in the options is out of range (month 1 to 12, day 1 to 31). Month %1, day %2 is used instead; Options &gt; General Options sets it.</source>
        <translation>La fin de l&apos;exercice enregistrée dans les options est hors limites (mois 1 à 12, jour 1 à 31). Le mois %1, jour %2 est utilisé à la place ; Options &gt; Options générales permet de la régler.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Print Disc&amp;losure</source>
        <translation>Imprimer la déc&amp;laration</translation>
    </message>
    <message>
        <source>Print the Truth in Lending disclosure</source>
        <translation>Imprimer la déclaration Truth in Lending</translation>
    </message>
    <message>
        <source>Save Disclosure as PD&amp;F...</source>
        <translation>Enregistrer la déclaration au format PD&amp;F...</translation>
    </message>
    <message>
        <source>Save the Truth in Lending disclosure as a PDF file</source>
        <translation>Enregistrer la déclaration Truth in Lending dans un fichier PDF</translation>
    </message>
</context>
<context>
    <name>ozmira::TMainSingleForm</name>
    <message>
        <source>You are starting the %1 for the first time. Do you want to set the application options?</source>
        <translation>Vous lancez %1 pour la première fois. Voulez-vous définir les options de l&apos;application ?</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New loan</source>
        <translation>Nouveau prêt</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing loan</source>
        <translation>Ouvrir un prêt existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current loan to a file </source>
        <translation>Enregistrer le prêt en cours dans un fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Customer...</source>
        <translation>&amp;Client...</translation>
    </message>
    <message>
        <source>Edit customer&apos;s name and address</source>
        <translation>Modifier le nom et l&apos;adresse du client</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>Exporter vers un fichier</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;Options générales</translation>
    </message>
    <message>
        <source>Save Sc&amp;hedule as PDF...</source>
        <translation>Enregistrer le &amp;tableau au format PDF...</translation>
    </message>
    <message>
        <source>Save the payment schedule as a PDF file</source>
        <translation>Enregistrer le tableau d&apos;amortissement dans un fichier PDF</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Borro&amp;wer&apos;s Name:</source>
        <translation>&amp;Nom de l&apos;emprunteur :</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>The recovery copy of your unsaved changes could not be written:
%1</source>
        <translation>La copie de récupération de vos modifications non enregistrées n&apos;a pas pu être écrite :
%1</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Expor&amp;t Schedule...</source>
        <translation>Exporter le tableau d&apos;amo&amp;rtissement...</translation>
    </message>
    <message>
        <source>Export the payment schedule to a spreadsheet (Excel workbook or CSV)</source>
        <translation>Exporter le tableau d&apos;amortissement vers un tableur (classeur Excel ou CSV)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Schedule</source>
        <translation>Exporter le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Retour à la version enregistrée</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>ozmira::TPmtScheduleForm</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>ozmira::PmtScheduleModel</name>
    <message>
        <source>Row #</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Date de paiement</translation>
    </message>
    <message>
        <source>Account Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Periodic Payment</source>
        <translation>Échéance périodique</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Interest Due</source>
        <translation>Intérêts dus</translation>
    </message>
    <message>
        <source># UNDEF #</source>
        <translation># INDÉF #</translation>
    </message>
</context>
<context>
    <name>ozmira::RecoveryForm</name>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 ended before the changes of these loans were saved; they were kept in recovery copies. Restore a copy to go on working with it, save it under a name of its own, or discard it. What you leave here is offered again at the next start.</source>
        <translation>%1 s&apos;est terminé avant que les modifications de ces prêts soient enregistrées ; elles ont été conservées dans des copies de récupération. Restaurez une copie pour continuer à travailler avec elle, enregistrez-la sous un nom à elle ou supprimez-la. Ce que vous laissez ici vous sera proposé à nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Borrower</source>
        <translation>Emprunteur</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Copy made</source>
        <translation>Copie faite le</translation>
    </message>
    <message>
        <source>Original since the copy</source>
        <translation>Original depuis la copie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>These recovery files could not be read. They were set aside under these names, and nothing was deleted:</source>
        <translation>Ces fichiers de récupération n&apos;ont pas pu être lus. Ils ont été mis de côté sous ces noms, et rien n&apos;a été effacé :</translation>
    </message>
    <message>
        <source>No longer there</source>
        <translation>N&apos;existe plus</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 changed after this copy was made. Restore the copy all the same? Saving it replaces what the file holds now.</source>
        <translation>%1 a été modifié après la création de cette copie. Restaurer la copie quand même ? L&apos;enregistrer remplacera le contenu actuel du fichier.</translation>
    </message>
    <message>
        <source>Discard the recovery copy of %1? The changes it holds are lost.</source>
        <translation>Supprimer la copie de récupération de %1 ? Les modifications qu&apos;elle contient seront perdues.</translation>
    </message>
</context>
<context>
    <name>ozmira::TUpdateFoundForm</name>
    <message>
        <source>New Update</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>New update</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>%1 has found a new update on the application.</source>
        <translation>%1 a trouvé une nouvelle version du programme.</translation>
    </message>
    <message>
        <source>New update of the application has been released.</source>
        <translation>Une nouvelle version du programme est disponible.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3.%4</source>
        <translation>Version %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>Click the OK button to learn more about the new update.</source>
        <translation>Cliquez sur OK pour en savoir plus sur la nouvelle version.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>ozmira::WhatsNew</name>
    <message>
        <source>What&apos;s New in Version %1</source>
        <extracomment>A keyword of the manual: it stays as the manual spells it.</extracomment>
        <translation>What&apos;s New in Version %1</translation>
    </message>
</context>
</TS>
