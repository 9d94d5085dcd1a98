/* Context numbers of the Velmora help, the one list of them: the help
   project's context map (the build stages it beside quenlo.hhp, whose [MAP]
   includes it, and [ALIAS] names each number's topic) and the code's, which
   includes it as "help/context.h". The wizard's Help button asks for its
   page's number (1 to 11, in page order), the Welcome and Options dialogs
   for 13, F1 in the Deal Details pane for 14, the cost of ownership's
   dialogs for 15. */
#define IDH_DESCRIPTION 1
#define IDH_MAKE 2
#define IDH_YEAR 3
#define IDH_PRICE 4
#define IDH_MILEAGE 5
#define IDH_TIRES 6
#define IDH_BODY 7
#define IDH_ENGINE 8
#define IDH_DRIVETRAIN 9
#define IDH_RELIABILITY 10
#define IDH_ACCESSORIES 11
#define IDH_WELCOME_OPTIONS 13
#define IDH_DEAL_PANE 14
#define IDH_OWNERSHIP 15
