<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountActions</name>
    <message>
        <location filename="../src/Views/Settings/AccountActions.qml" line="+53"/>
        <source>Delete Account?</source>
        <translation>¿Eliminar la cuenta?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This permanently deletes your account, bank connections, and all financial data. Bank consents are revoked with your data providers. This cannot be undone.</source>
        <translation>Esto elimina para siempre tu cuenta, tus conexiones bancarias y todos tus datos financieros. Los consentimientos bancarios se revocan con tus proveedores de datos. No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete Everything</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+23"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>You&apos;ll need to sign in again to access your account.</source>
        <translation>Tendrás que volver a iniciar sesión para acceder a tu cuenta.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Account Deletion</source>
        <translation>Eliminación de la cuenta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AccountCard</name>
    <message>
        <location filename="../src/Views/Dashboard/AccountCard.qml" line="+54"/>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
</context>
<context>
    <name>AccountDetailView</name>
    <message>
        <source>Account</source>
        <translation type="vanished">Cuenta</translation>
    </message>
    <message>
        <location filename="../src/Views/Onboarding/AccountDetailView.qml" line="+120"/>
        <source>%1 available</source>
        <translation>%1 disponible</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Spending</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Nothing here yet. Transactions appear once this account syncs.</source>
        <translation>Todavía no hay nada. Los movimientos aparecen cuando se sincroniza esta cuenta.</translation>
    </message>
</context>
<context>
    <name>AccountSettings</name>
    <message>
        <location filename="../src/Views/Settings/AccountSettings.qml" line="+186"/>
        <source>Edit Name…</source>
        <translation>Editar nombre…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password…</source>
        <translation>Cambiar contraseña…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passkeys</source>
        <translation>Llaves de acceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manage Passkeys…</source>
        <translation>Gestionar llaves de acceso…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in on this computer</source>
        <translation>Sesión iniciada en esta computadora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out…</source>
        <translation>Cerrar sesión…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete account</source>
        <translation>Eliminar la cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes your account, bank connections and all your data.</source>
        <translation>Elimina tu cuenta, tus conexiones bancarias y todos tus datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Account…</source>
        <translation>Eliminar cuenta…</translation>
    </message>
</context>
<context>
    <name>ActiveChallengeCard</name>
    <message>
        <location filename="../src/Views/Challenges/ActiveChallengeCard.qml" line="+51"/>
        <location line="+66"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message numerus="yes">
        <location line="-71"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActiveChallengesSection</name>
    <message>
        <location filename="../src/Views/Dashboard/ActiveChallengesSection.qml" line="+23"/>
        <source>Active Challenges</source>
        <translation>Retos activos</translation>
    </message>
</context>
<context>
    <name>AddBudgetButton</name>
    <message>
        <location filename="../src/Views/Plan/AddBudgetButton.qml" line="+11"/>
        <location line="+13"/>
        <source>Add a budget</source>
        <translation>Agregar un presupuesto</translation>
    </message>
</context>
<context>
    <name>AlertRow</name>
    <message>
        <location filename="../src/Views/Insights/AlertRow.qml" line="+73"/>
        <source>Shortfall %1</source>
        <translation>Faltan %1</translation>
    </message>
</context>
<context>
    <name>AlertsCard</name>
    <message>
        <location filename="../src/Views/Insights/AlertsCard.qml" line="+15"/>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <location filename="../src/ViewModels/Challenges/ChallengesScreen.cpp" line="+101"/>
        <source>Checked in!</source>
        <translation>¡Visita registrada!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge Complete!</source>
        <translation>¡Reto completado!</translation>
    </message>
    <message>
        <source>%1% to %2</source>
        <translation type="vanished">%1 % hacia %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PeriodPlannerScreen.cpp" line="+43"/>
        <location filename="../src/Widgets/WidgetFaces.cpp" line="+157"/>
        <location line="+62"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/GeneralSettingsModel.cpp" line="+62"/>
        <source>Balances and spending from accounts in other currencies are converted for totals, using the rate on the day of each transaction. The original amount is always shown underneath.</source>
        <translation>Los saldos y gastos de cuentas en otras divisas se convierten para los totales, con el tipo de cambio del día de cada movimiento. El monto original siempre aparece debajo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/BankConnectionStatusTitle.cpp" line="+9"/>
        <source>Connecting</source>
        <comment>bank connection status</comment>
        <translation>Conectando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <comment>bank connection status</comment>
        <translation>Conectada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <comment>bank connection status</comment>
        <translation>Desconectada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error</source>
        <comment>bank connection status</comment>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/Widgets/DatedBill.cpp" line="+37"/>
        <source>Overdue</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Due today</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Due tomorrow</source>
        <translation>Vence mañana</translation>
    </message>
    <message>
        <source>Due in %lld days</source>
        <translation type="vanished">Vence en %lld días</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Bill name hidden</source>
        <translation>Nombre de la factura oculto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Amount hidden</source>
        <translation>Monto oculto</translation>
    </message>
    <message>
        <location filename="../src/Widgets/WidgetSample.cpp" line="+64"/>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="+135"/>
        <source>until payday</source>
        <translation>hasta el día de cobro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dining Out</source>
        <translation>Restaurantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groceries</source>
        <translation>Supermercado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entertainment</source>
        <translation>Ocio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shopping</source>
        <translation>Compras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rent</source>
        <translation>Alquiler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electricity</source>
        <translation>Electricidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gym</source>
        <translation>Gimnasio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone plan</source>
        <translation>Plan de teléfono</translation>
    </message>
    <message>
        <location filename="../src/Models/PasskeyCeremonyError.cpp" line="+61"/>
        <location filename="../src/Models/PasskeyRefusal.cpp" line="+11"/>
        <location filename="../src/Models/SharedBudgetMessage.cpp" line="+125"/>
        <location filename="../src/Networking/APIError.cpp" line="+148"/>
        <location filename="../src/Networking/FailureDescription.cpp" line="+48"/>
        <location filename="../src/ViewModels/Insights/AssistantViewModel.cpp" line="+16"/>
        <location filename="../src/ViewModels/SignIn/SignInFailure.cpp" line="+15"/>
        <location filename="../src/ViewModels/Tags/TagErrorMessage.cpp" line="+54"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Networking/APIError.cpp" line="+5"/>
        <source>Failed to process the server response.</source>
        <translation>No se pudo procesar la respuesta del servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/ViewModels/Insights/AssistantViewModel.cpp" line="+40"/>
        <source>Your session has expired. Please log in again.</source>
        <translation>Tu sesión expiró. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested resource was not found.</source>
        <translation>No se encontró el recurso solicitado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No response from server. Check your connection.</source>
        <translation>El servidor no responde. Revisa tu conexión.</translation>
    </message>
    <message>
        <location filename="../src/Shared/AppVersionVerdict.cpp" line="+52"/>
        <source>This version of Orvanta is no longer supported. Update it to keep going.</source>
        <translation>Esta versión de Orvanta ya no es compatible. Actualízala para seguir usándola.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Models/ChallengeCountdown.cpp" line="+35"/>
        <location filename="../src/Shared/BudgetStatus.cpp" line="+37"/>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+59"/>
        <source>%n days left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/Shared/BudgetStatus.cpp" line="+12"/>
        <source>On track</source>
        <translation>En buen camino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Risk</source>
        <translation>En riesgo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <location filename="../src/Models/BudgetAlertSettings.cpp" line="+133"/>
        <location line="+7"/>
        <location filename="../src/Shared/BudgetStatus.cpp" line="+2"/>
        <location filename="../src/ViewModels/Budgets/PeriodStatusText.cpp" line="+33"/>
        <source>Over budget</source>
        <translation>Presupuesto superado</translation>
    </message>
    <message>
        <location filename="../src/Shared/CurrencyFormatting.cpp" line="+352"/>
        <source>Unreadable amount</source>
        <translation>Monto ilegible</translation>
    </message>
    <message>
        <location filename="../src/Models/BankAccount.cpp" line="+68"/>
        <source>Balance unavailable</source>
        <translation>Saldo no disponible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No exchange rate today</source>
        <translation>Sin tipo de cambio hoy</translation>
    </message>
    <message>
        <location filename="../src/Models/PeriodKeys.cpp" line="+34"/>
        <location filename="../src/Models/RecurringFrequency.cpp" line="+40"/>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/Models/RecurringFrequency.cpp" line="+2"/>
        <source>Fortnightly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/Models/RecurringFrequency.cpp" line="+2"/>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/Models/RecurringFrequency.cpp" line="+2"/>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/Models/RecurringFrequency.cpp" line="+2"/>
        <source>Annual</source>
        <translation>Anual</translation>
    </message>
    <message>
        <location filename="../src/Networking/Requests/GoalTransactionDirection.cpp" line="+35"/>
        <location filename="../src/Networking/Requests/TransactionFilters.cpp" line="+39"/>
        <location filename="../src/ViewModels/Tax/TaxPickViewModel.cpp" line="+26"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../src/Networking/Requests/TransactionFilters.cpp" line="+2"/>
        <source>Money in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location filename="../src/Networking/Requests/TransactionFilters.cpp" line="+2"/>
        <source>Money out</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location filename="../src/Models/OffboardedCopy.cpp" line="+10"/>
        <source>Your bank was disconnected</source>
        <translation>Tu banco se desconectó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You had not opened Orvanta in a while, so we disconnected your bank and deleted the data we held from it. Reconnect and we will bring back your history.</source>
        <translation>Hacía tiempo que no abrías Orvanta, así que desconectamos tu banco y eliminamos los datos que teníamos de él. Vuelve a conectarlo y recuperaremos tu historial.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connect your bank</source>
        <translation>Conecta tu banco</translation>
    </message>
    <message>
        <location filename="../src/Services/TransactionExportFiles.cpp" line="+63"/>
        <source>The export could not be saved. Check the free disk space and try again.</source>
        <translation>No se pudo guardar la exportación. Comprueba el espacio libre en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/CDRDisclosureConsentModel.cpp" line="+93"/>
        <source>We couldn&apos;t load this just now.</source>
        <translation>No pudimos cargar esto en este momento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your summary is always in the app under Insights.</source>
        <translation>Tu resumen siempre está en la app, en Análisis.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Turn on email</source>
        <translation>Activar correo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can change this any time in Settings.</source>
        <translation>Puedes cambiarlo cuando quieras en Configuración.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/App/SettingsAccess.cpp" line="+20"/>
        <source>Not signed in</source>
        <translation>No has iniciado sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvanta is locked</source>
        <translation>Orvanta está bloqueada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finish setting up first</source>
        <translation>Termina la configuración primero</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sign in to Orvanta to see your account here.</source>
        <translation>Inicia sesión en Orvanta para ver tu cuenta aquí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unlock Orvanta to see your account here.</source>
        <translation>Desbloquea Orvanta para ver tu cuenta aquí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This shows here once you are into Orvanta.</source>
        <translation>Esto aparecerá aquí cuando hayas entrado en Orvanta.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/App/SettingsTab.cpp" line="+34"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/Models/AccountTypeWord.cpp" line="+36"/>
        <location filename="../src/ViewModels/App/SettingsTab.cpp" line="+2"/>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+86"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/App/SettingsTab.cpp" line="+2"/>
        <source>Banks</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location filename="../src/Models/OnboardingStep.cpp" line="+21"/>
        <source>Available once we&apos;ve seen a few more transactions.</source>
        <translation>Disponible cuando hayamos visto algunos movimientos más.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect a bank first.</source>
        <translation>Primero conecta un banco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="-65"/>
        <source>Not available yet.</source>
        <translation>Aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/Models/PasskeyErrorCode.cpp" line="+36"/>
        <source>Passkeys are not available right now.</source>
        <translation>Las llaves de acceso no están disponibles en este momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That took too long. Please try again.</source>
        <translation>Eso tardó demasiado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We could not save that passkey. Please try again.</source>
        <translation>No pudimos guardar esa llave de acceso. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We could not sign you in with that passkey.</source>
        <translation>No pudimos iniciar tu sesión con esa llave de acceso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This device already has a passkey for your account.</source>
        <translation>Este dispositivo ya tiene una llave de acceso para tu cuenta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have reached the limit of passkeys. Remove one to add another.</source>
        <translation>Llegaste al límite de llaves de acceso. Elimina una para agregar otra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is your only way to sign in, so it cannot be removed.</source>
        <translation>Es tu única forma de iniciar sesión, así que no se puede eliminar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That is not your current password. Check it and try again.</source>
        <translation>Esa no es tu contraseña actual. Revísala y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the code we emailed you.</source>
        <translation>Ingresa el código que te enviamos por correo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. Check the email and try again.</source>
        <translation>Ese código no es correcto. Revisa el correo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code has expired. Send a new code and try again.</source>
        <translation>Ese código caducó. Envía uno nuevo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong tries. Send a new code and try again.</source>
        <translation>Demasiados intentos fallidos. Envía un código nuevo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait a minute before asking for another code.</source>
        <translation>Espera un minuto antes de pedir otro código.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your account does not need a code. Try again.</source>
        <translation>Tu cuenta no necesita un código. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Models/PasskeyFailureKind.cpp" line="+11"/>
        <source>This app is not linked to the site yet. Try again later, or update the app.</source>
        <translation>Esta app todavía no está vinculada al sitio. Vuelve a intentarlo más tarde o actualiza la app.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no passkey for this site on this device.</source>
        <translation>No hay ninguna llave de acceso para este sitio en este dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This device already has a passkey for this account.</source>
        <translation>Este dispositivo ya tiene una llave de acceso para esta cuenta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passkey sheet could not open. Bring the app to the front and try again.</source>
        <translation>No se pudo abrir la ventana de la llave de acceso. Trae la app al frente y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This device did not act on the passkey request. Try again.</source>
        <translation>Este dispositivo no respondió a la solicitud de la llave de acceso. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This device sent back a passkey answer we could not read. Try again.</source>
        <translation>Este dispositivo devolvió una respuesta de llave de acceso que no pudimos leer. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We could not use a passkey on this device. Check that your security key is plugged in and try again.</source>
        <translation>No pudimos usar una llave de acceso en este dispositivo. Comprueba que tu llave de seguridad esté conectada y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Security keys cannot be used on this computer because libfido2 is not installed. Install the libfido2-1 package, then try again.</source>
        <translation>No se pueden usar llaves de seguridad en esta computadora porque libfido2 no está instalada. Instala el paquete libfido2-1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Models/PendingDeletion.cpp" line="+31"/>
        <source>We couldn&apos;t start returning your money, so your account can&apos;t be deleted yet. Contact support and we&apos;ll finish it for you.</source>
        <translation>No pudimos empezar a devolverte tu dinero, así que aún no podemos eliminar tu cuenta. Contacta a soporte y la terminaremos por ti.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your account deletion is on hold for now. We&apos;ll carry on as soon as we can.</source>
        <translation>La eliminación de tu cuenta está en pausa por ahora. Continuaremos en cuanto podamos.</translation>
    </message>
    <message>
        <location filename="../src/Services/AuthService.cpp" line="+49"/>
        <source>We could not sign you in with Apple. Try again.</source>
        <translation>No pudimos iniciar tu sesión con Apple. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>this computer</source>
        <translation>esta computadora</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>We could not sign you in. Try again.</source>
        <translation>No pudimos iniciar tu sesión. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Services/CurrencyStore.cpp" line="+62"/>
        <source>Australian Dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>US Dollar</source>
        <translation>Dólar estadounidense</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Zealand Dollar</source>
        <translation>Dólar neozelandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>British Pound</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canadian Dollar</source>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Singapore Dollar</source>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Couldn&apos;t change your currency. Please try again.</source>
        <translation>No pudimos cambiar tu divisa. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Services/Updater.cpp" line="+65"/>
        <source>Opens the download page for the new version</source>
        <translation>Abre la página de descarga de la nueva versión</translation>
    </message>
    <message>
        <location filename="../src/Services/WebAppleSignIn.cpp" line="+25"/>
        <source>That did not complete. Please try again.</source>
        <translation>No se pudo completar. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>An account already exists for that email address. Sign in with your email and password instead.</source>
        <translation>Ya existe una cuenta con ese correo electrónico. Inicia sesión con tu correo y tu contraseña.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apple did not share an email address with us, so we could not open your account. If you just deleted an account, wait a few seconds and try again. If it keeps happening, open your Apple ID settings on an Apple device or on the web, stop using Sign in with Apple for Orvanta, then sign in again.</source>
        <translation>Apple no compartió ninguna dirección de correo electrónico con nosotros, así que no pudimos abrir tu cuenta. Si acabas de eliminar una cuenta, espera unos segundos y vuelve a intentarlo. Si sigue ocurriendo, abre la configuración de tu ID de Apple en un dispositivo Apple o en la web, deja de usar Iniciar sesión con Apple para Orvanta y vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Orvanta account for this Apple ID. Sign up first.</source>
        <translation>No hay ninguna cuenta de Orvanta para este ID de Apple. Regístrate primero.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>That sign-in took too long. Please try again.</source>
        <translation>El inicio de sesión tardó demasiado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/BankConnect/BankConnectViewModel.cpp" line="+50"/>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>You&apos;re connected.</source>
        <translation>Conexión establecida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading your accounts…</source>
        <translation>Cargando tus cuentas…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your bank is connected.</source>
        <translation>Tu banco está conectado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of your accounts or transactions may still be on their way. We&apos;ll keep syncing in the background and let you know when everything is in.</source>
        <translation>Es posible que algunas de tus cuentas o movimientos aún estén en camino. Seguiremos sincronizando en segundo plano y te avisaremos cuando todo esté listo.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Received an invalid consent URL.</source>
        <translation>Se recibió un enlace de consentimiento no válido.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Connection is taking longer than expected. Check back shortly or try again.</source>
        <translation>La conexión está tardando más de lo esperado. Vuelve a revisar en un rato o vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SignIn/AuthViewModel.cpp" line="+104"/>
        <source>Please fill in all fields.</source>
        <translation>Completa todos los campos.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Password updated. Sign in with your new password.</source>
        <translation>Contraseña actualizada. Inicia sesión con tu nueva contraseña.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Email verified. Sign in to finish setting up.</source>
        <translation>Correo verificado. Inicia sesión para terminar la configuración.</translation>
    </message>
    <message>
        <location filename="../src/Models/GamificationProfile.cpp" line="+46"/>
        <source>%1m left</source>
        <translation>Quedan %1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1h %2m left</source>
        <translation>Quedan %1 h %2 min</translation>
    </message>
    <message>
        <location filename="../src/Models/GoalPlan.cpp" line="+13"/>
        <source>Realistic</source>
        <comment>goal plan status</comment>
        <translation>Realista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tight</source>
        <comment>goal plan status</comment>
        <translation>Ajustado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not realistic</source>
        <comment>goal plan status</comment>
        <translation>Poco realista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reached</source>
        <comment>goal plan status</comment>
        <translation>Alcanzado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Needs more info</source>
        <comment>goal plan status</comment>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No date</source>
        <comment>goal plan status</comment>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <location filename="../src/Models/PasskeyFailureKind.cpp" line="-9"/>
        <source>This security key needs a PIN. Set one up for it, then try again.</source>
        <translation>Esta llave de seguridad necesita un PIN. Configura uno para ella y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That PIN is not right. Check it and try again.</source>
        <translation>Ese PIN no es correcto. Revísalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This security key is locked after too many wrong PINs. Unplug it and plug it back in; if it stays locked, reset it.</source>
        <translation>Esta llave de seguridad está bloqueada por demasiados PIN incorrectos. Desconéctala y vuelve a conectarla; si sigue bloqueada, restablécela.</translation>
    </message>
    <message>
        <location filename="../src/Models/PeriodOtherExpense.cpp" line="+17"/>
        <location filename="../src/ViewModels/Challenges/DailyReviewList.cpp" line="+24"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetPurchaseDetailScreen.cpp" line="+38"/>
        <location filename="../src/ViewModels/Transactions/TransactionDetail.cpp" line="+31"/>
        <location filename="../src/ViewModels/Transactions/TransactionSummaryBuilders.cpp" line="+102"/>
        <source>Uncategorised</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetPurchaseDetailScreen.cpp" line="-11"/>
        <source>%1 at the time of purchase</source>
        <translation>%1 en el momento de la compra</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DailyChallengeContent.cpp" line="+79"/>
        <source>Saving</source>
        <comment>trivia category</comment>
        <translation>Ahorro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Budgeting</source>
        <comment>trivia category</comment>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spending</source>
        <comment>trivia category</comment>
        <translation>Gastos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Investing</source>
        <comment>trivia category</comment>
        <translation>Inversión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Credit</source>
        <comment>trivia category</comment>
        <translation>Crédito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debt</source>
        <comment>trivia category</comment>
        <translation>Deudas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Banking</source>
        <comment>trivia category</comment>
        <translation>Banca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taxes</source>
        <comment>trivia category</comment>
        <translation>Impuestos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insurance</source>
        <comment>trivia category</comment>
        <translation>Seguros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Retirement</source>
        <comment>trivia category</comment>
        <translation>Jubilación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Personal Finance</source>
        <comment>trivia category</comment>
        <translation>Finanzas personales</translation>
    </message>
    <message>
        <location filename="../src/Models/UserChallenge.cpp" line="+85"/>
        <source>Active</source>
        <comment>challenge status</comment>
        <translation>Activo</translation>
    </message>
    <message>
        <location filename="../src/Models/SavingsGoal.cpp" line="+29"/>
        <source>Active</source>
        <comment>goal status</comment>
        <translation>Activo</translation>
    </message>
    <message>
        <location filename="../src/Models/UserChallenge.cpp" line="+2"/>
        <source>Completed</source>
        <comment>challenge status</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <location filename="../src/Models/SavingsGoal.cpp" line="+2"/>
        <source>Completed</source>
        <comment>goal status</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="+56"/>
        <source>Cancelled</source>
        <comment>goal status</comment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/App/AppLock.cpp" line="+197"/>
        <source>your password</source>
        <translation>tu contraseña</translation>
    </message>
    <message>
        <location filename="../src/Models/HandoffNotice.cpp" line="+9"/>
        <source>We added the charges from your assistant to Recurring. Take a look and confirm the ones that are right.</source>
        <translation>Agregamos a Recurrentes los cargos de tu asistente. Échales un vistazo y confirma los que sean correctos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The charges from your assistant were already in Recurring.</source>
        <translation>Los cargos de tu asistente ya estaban en Recurrentes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The charges from your assistant are in a different currency from your account, so we did not add them.</source>
        <translation>Los cargos de tu asistente están en una divisa distinta de la de tu cuenta, así que no los agregamos.</translation>
    </message>
    <message>
        <location filename="../src/Models/PushSwitch.cpp" line="+35"/>
        <source>Budget alerts</source>
        <translation>Alertas de presupuesto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared budget alerts</source>
        <translation>Alertas de presupuestos compartidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bill reminders</source>
        <translation>Recordatorios de facturas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weekly summary</source>
        <translation>Resumen semanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Badges</source>
        <translation>Insignias</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>When you reach a point you chose, go over a budget, or spend faster than a period allows.</source>
        <translation>Cuando llegues a un punto que elegiste, te pases de un presupuesto o gastes más rápido de lo que permite un periodo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When the total of a budget you share reaches a point, goes over, or runs ahead of its period.</source>
        <translation>Cuando el total de un presupuesto que compartes llegue a un punto, se pase o vaya por delante de su periodo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Before a recurring charge is due to come out.</source>
        <translation>Antes de que se cobre un cargo recurrente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A snapshot of your week.</source>
        <translation>Un vistazo a tu semana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When you earn a new badge.</source>
        <translation>Cuando consigas una insignia nueva.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/NotificationPrefsViewModel.cpp" line="+138"/>
        <source>Couldn&apos;t save that change. Try again.</source>
        <translation>No se pudo guardar ese cambio. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Models/PerkID.cpp" line="+34"/>
        <source>Spending Insights</source>
        <translation>Análisis de gastos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cashflow Forecast</source>
        <translation>Previsión de flujo de caja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI Budget Suggestions</source>
        <translation>Sugerencias de presupuesto con IA</translation>
    </message>
    <message>
        <location filename="../src/Services/AccountDeletionStore.cpp" line="+33"/>
        <source>We couldn&apos;t delete your account right now. Please try again later.</source>
        <translation>No pudimos eliminar tu cuenta en este momento. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account is being deleted</source>
        <translation>Tu cuenta se está eliminando</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deletion cancelled. Round-ups are back on.</source>
        <translation>Eliminación cancelada. Los redondeos vuelven a estar activos.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Couldn&apos;t cancel the deletion. Try again.</source>
        <translation>No se pudo cancelar la eliminación. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>This can take a little longer. We&apos;ll update this when it&apos;s done.</source>
        <translation>Esto puede tardar un poco más. Lo actualizaremos cuando termine.</translation>
    </message>
    <message>
        <location filename="../src/Shared/AppColorScheme.cpp" line="+63"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <location filename="../src/Shared/DateLabels.cpp" line="+158"/>
        <location filename="../src/ViewModels/Dashboard/RecurringDueLabel.cpp" line="+16"/>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Good morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good afternoon</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good evening</source>
        <translation>Buenas noches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hey</source>
        <translation>Hola</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Help/HelpItem.cpp" line="+33"/>
        <source>Orvanta Help</source>
        <translation>Ayuda de Orvanta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Ideas</source>
        <translation>Ideas de funciones</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Help/IdeaBoardViewModel.cpp" line="+23"/>
        <source>Couldn&apos;t open the idea board. Please try again.</source>
        <translation>No se pudo abrir el tablero de ideas. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/NotificationPrefsViewModel.cpp" line="-47"/>
        <source>Couldn&apos;t load your notification settings. Showing what this computer last saw.</source>
        <translation>No se pudo cargar tu configuración de notificaciones. Se muestra lo último que vio esta computadora.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Window/RetryHint.cpp" line="+7"/>
        <source>Press Ctrl-R to try again.</source>
        <translation>Presiona Ctrl-R para volver a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Window/SheetClose.cpp" line="+33"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/BankConnect/BankConnectBenefitList.cpp" line="+35"/>
        <source>Read-only access</source>
        <translation>Acceso de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We can never move money or make changes to your accounts.</source>
        <translation>Nunca podemos mover dinero ni hacer cambios en tus cuentas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your bank&apos;s own sign-in</source>
        <translation>El acceso de tu propio banco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You connect through your bank&apos;s secure login. Your details stay between you and your bank.</source>
        <translation>Te conectas mediante el acceso seguro de tu banco. Tus datos quedan entre tú y tu banco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Instant sync</source>
        <translation>Sincronización al instante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transactions and balances update automatically.</source>
        <translation>Los movimientos y los saldos se actualizan automáticamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major banks supported</source>
        <translation>Compatible con los principales bancos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick your bank from the list when you connect.</source>
        <translation>Elige tu banco de la lista al conectarte.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/LanguagePickerModel.cpp" line="+21"/>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/LockedFeature.cpp" line="+31"/>
        <source>Unlock in Store · %1</source>
        <translation>Desbloquear en la tienda · %1</translation>
    </message>
    <message>
        <location filename="../src/Views/Components/SharedBudgetMarking.cpp" line="+54"/>
        <source>In a shared budget</source>
        <translation>En un presupuesto compartido</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/BudgetSetupViewModel.cpp" line="+182"/>
        <source>Enter an amount above zero for %1.</source>
        <translation>Ingresa un monto mayor que cero para %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Some budgets weren&apos;t saved. They&apos;re still here, so you can try again.</source>
        <translation>Algunos presupuestos no se guardaron. Siguen aquí para que puedas intentarlo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/IntroFeature.cpp" line="+11"/>
        <source>Can you afford
that today?</source>
        <translation>¿Te lo puedes
permitir hoy?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvanta works out what is left after your bills and budgets. That is what is safe to spend.</source>
        <translation>Orvanta calcula lo que te queda después de tus facturas y presupuestos. Eso es lo que puedes gastar sin preocuparte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Insights screen showing the amount that is safe to spend today.</source>
        <translation>La pantalla de Análisis con la cantidad que puedes gastar hoy sin preocuparte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Splitting costs
with someone?</source>
        <translation>¿Compartes gastos
con alguien?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a budget with a partner or housemates. Everyone sees the purchases linked to it, and nothing else.</source>
        <translation>Crea un presupuesto con tu pareja o con quienes vives. Cada persona ve las compras vinculadas a él, y nada más.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A shared budget showing the total spent and each person&apos;s share.</source>
        <translation>Un presupuesto compartido con el total gastado y la parte de cada persona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spending that
belongs together?</source>
        <translation>¿Gastos que
van juntos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag it, like a trip or a gift. Then see the total for that tag in one place.</source>
        <translation>Etiquétalos, como un viaje o un regalo. Luego ve el total de esa etiqueta en un solo lugar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A tag showing what went out and the purchases that carry it.</source>
        <translation>Una etiqueta con lo que salió y las compras que la llevan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Want to stay
on track?</source>
        <translation>¿Quieres mantener
el rumbo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a budget for each kind of spending. The planner shows what you planned next to what you spent.</source>
        <translation>Fija un presupuesto para cada tipo de gasto. El planificador muestra lo que planeaste junto a lo que gastaste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Budgets screen with a progress bar for each budget.</source>
        <translation>La pantalla de Presupuestos con una barra de progreso para cada presupuesto.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/OnboardingGoalsModel.cpp" line="+63"/>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../src/App/LumbryApp.cpp" line="+375"/>
        <source>Open Orvanta</source>
        <translation>Abrir Orvanta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Orvanta</source>
        <translation>Salir de Orvanta</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Window/SidebarState.cpp" line="+149"/>
        <source>Show Sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Help/FeedbackFormViewModel.cpp" line="+21"/>
        <source>Couldn&apos;t send your feedback. Please try again.</source>
        <translation>No se pudieron enviar tus comentarios. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Window/MainTabModel.cpp" line="+148"/>
        <source>Show sidebar</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide sidebar</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Window/SidebarItem.cpp" line="+15"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recurring</source>
        <translation>Recurrentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="+79"/>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insights</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location filename="../src/Views/SignIn/TermsConsent.cpp" line="+57"/>
        <source>By tapping %1 you accept our Terms of Use and Privacy Policy.</source>
        <translation>Al hacer clic en %1 aceptas nuestras Condiciones de uso y nuestra Política de privacidad.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+30"/>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+31"/>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <location filename="../src/Models/ChallengeCardPresentation.cpp" line="+22"/>
        <source>Check In</source>
        <translation>Registrar visita</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rate It</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <location filename="../src/Models/ChallengeCountdown.cpp" line="-17"/>
        <source>Finished</source>
        <comment>challenge status</comment>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not completed</source>
        <comment>challenge status</comment>
        <translation>No completado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expired %1</source>
        <translation>Venció el %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ends %1</source>
        <translation>Termina el %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="-1"/>
        <source>Ends today</source>
        <translation>Termina hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ends tomorrow</source>
        <translation>Termina mañana</translation>
    </message>
    <message>
        <location filename="../src/Models/UserChallenge.cpp" line="-8"/>
        <location filename="../src/ViewModels/Plan/PlanScreenController.cpp" line="+314"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetCardFigures.cpp" line="+33"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetDetailScreen.cpp" line="+133"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed</source>
        <comment>challenge status</comment>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expired</source>
        <comment>challenge status</comment>
        <translation>Vencido</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/BankConnectionStatusTitle.cpp" line="-2"/>
        <source>Expired</source>
        <comment>bank connection status</comment>
        <translation>Vencida</translation>
    </message>
    <message>
        <location filename="../src/Models/BudgetAlertSettings.cpp" line="-72"/>
        <source>Enter a whole number.</source>
        <translation>Escribe un número entero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a number from %1 to %2.</source>
        <translation>Elige un número del %1 al %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That alert is already set.</source>
        <translation>Esa alerta ya está configurada.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>You can set up to %n alerts.</source>
        <translation>
            <numerusform>Puedes configurar hasta %n alerta.</numerusform>
            <numerusform>Puedes configurar hasta %n alertas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>pace</source>
        <translation>ritmo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alerts off</source>
        <translation>Alertas desactivadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alerts: %1</source>
        <translation>Alertas: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.cpp" line="+139"/>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/App/LockPrompt.cpp" line="+33"/>
        <source>No authentication agent is running to ask for your password. Start your desktop&apos;s polkit agent, then try again.</source>
        <translation>No hay ningún agente de autenticación en marcha que pueda pedirte la contraseña. Inicia el agente de polkit de tu escritorio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your password can&apos;t be asked for: polkit can&apos;t be reached on the system bus, or Orvanta&apos;s polkit actions aren&apos;t installed. Try again once they are.</source>
        <translation>No se puede pedir tu contraseña: polkit no responde en el bus del sistema o las acciones de polkit de Orvanta no están instaladas. Vuelve a intentarlo cuando lo estén.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/DashboardViewModel.cpp" line="+581"/>
        <source>Couldn&apos;t refresh your accounts. %1</source>
        <translation>No se pudieron actualizar tus cuentas. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/DashboardScreen.cpp" line="+249"/>
        <source>Couldn&apos;t load your recent transactions. %1</source>
        <translation>No se pudieron cargar tus movimientos recientes. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your missions. %1</source>
        <translation type="vanished">No se pudieron cargar tus misiones. %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Couldn&apos;t load today&apos;s missions. %1</source>
        <translation>No se pudieron cargar las misiones de hoy. %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/DashboardViewModel.cpp" line="-16"/>
        <source>Leaves out %n accounts whose balances are unavailable</source>
        <translation>
            <numerusform>No incluye %n cuenta cuyo saldo no está disponible</numerusform>
            <numerusform>No incluye %n cuentas cuyos saldos no están disponibles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Still syncing with your bank. We&apos;ll let you know when it&apos;s done.</source>
        <translation>Seguimos sincronizando con tu banco. Te avisaremos cuando termine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your bank is connected. Waiting for your first transactions.</source>
        <translation>Tu banco está conectado. Esperando tus primeros movimientos.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/RecategoriseViewModel.cpp" line="+34"/>
        <source>Your bank is still updating this transaction. Try again in a moment.</source>
        <translation>Tu banco aún está actualizando este movimiento. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no merchant name to match, so a rule can&apos;t be saved. Turn off Always for this merchant and save again.</source>
        <translation>No hay un nombre de comercio con el que coincidir, así que no se puede guardar una regla. Desactiva Siempre para este comercio y vuelve a guardar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+163"/>
        <source>Couldn&apos;t change the category. Please try again.</source>
        <translation>No se pudo cambiar la categoría. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>this transaction</source>
        <translation>este movimiento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Removed from %1, since it&apos;s no longer %2.</source>
        <translation>Se quitó de %1 porque ya no es %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removed from %1, since its category changed.</source>
        <translation>Se quitó de %1 porque cambió su categoría.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Also changed %n other transactions.</source>
        <translation>
            <numerusform>También se cambió %n movimiento más.</numerusform>
            <numerusform>También se cambiaron %n movimientos más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Your bank has updated this transaction, so it can&apos;t be changed from here. Close this and find it again in your list.</source>
        <translation>Tu banco ha actualizado este movimiento, así que no se puede cambiar desde aquí. Cierra esto y vuelve a buscarlo en tu lista.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/ReviewYesterdayViewModel.cpp" line="+86"/>
        <source>Couldn&apos;t load yesterday&apos;s purchases. Please try again.</source>
        <translation>No se pudieron cargar las compras de ayer. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/TransactionListGrouping.cpp" line="+39"/>
        <source>By category</source>
        <translation>Por categoría</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetTransactionRows.cpp" line="+67"/>
        <location filename="../src/ViewModels/Transactions/TransactionsViewModel.cpp" line="+185"/>
        <source>Could not load transactions. %1</source>
        <translation>No se pudieron cargar los movimientos. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/TransactionsViewModel.cpp" line="-142"/>
        <source>Could not export transactions. Please try again.</source>
        <translation>No se pudieron exportar los movimientos. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetFigures.cpp" line="+94"/>
        <location line="+8"/>
        <source>limit</source>
        <translation>límite</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>of %1 limit</source>
        <translation>de %1 de límite</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/ViewModels/Budgets/BudgetPeriodDetailModel.cpp" line="+99"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetCardFigures.cpp" line="+1"/>
        <location filename="../src/Widgets/WidgetFaces.cpp" line="-104"/>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ViewModels/Budgets/BudgetHistoryModel.cpp" line="+154"/>
        <source>%1 spent</source>
        <translation>%1 gastados</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="vanished">Movimiento</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/PeriodStatusText.cpp" line="-24"/>
        <source>Under</source>
        <translation>Por debajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Met</source>
        <translation>Cumplido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Over</source>
        <translation>Superado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Under budget</source>
        <translation>Dentro del presupuesto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Met budget</source>
        <translation>Presupuesto cumplido</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/CategoryBreakdown.cpp" line="+103"/>
        <source>+ %1 more</source>
        <translation>+ %1 más</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringExpenseDetailViewModel.cpp" line="+21"/>
        <location filename="../src/ViewModels/Recurring/RecurringExpensesViewModel.cpp" line="+175"/>
        <source>Failed to confirm. Try again.</source>
        <translation>No se pudo confirmar. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to update reminder. Try again.</source>
        <translation>No se pudo actualizar el recordatorio. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/ViewModels/Recurring/RecurringExpensesViewModel.cpp" line="+8"/>
        <source>Failed to remove. Try again.</source>
        <translation>No se pudo quitar. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringExpensesViewModel.cpp" line="-74"/>
        <source>Could not load recurring expenses. %1</source>
        <translation>No se pudieron cargar los gastos recurrentes. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/GamificationViewModel.cpp" line="+238"/>
        <source>Could not load rewards. %1</source>
        <translation>No se pudieron cargar las recompensas. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/ChallengesViewModel.cpp" line="+45"/>
        <source>Could not load challenges. %1</source>
        <translation>No se pudieron cargar los retos. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlanScreenController.cpp" line="+128"/>
        <source>Could not load budgets. %1</source>
        <translation>No se pudieron cargar los presupuestos. %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Could not load goals. %1</source>
        <translation>No se pudieron cargar los objetivos. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Help/WhatsNewListViewModel.cpp" line="+52"/>
        <source>Couldn&apos;t load What&apos;s New</source>
        <translation>No se pudieron cargar las novedades</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/ChallengesViewModel.cpp" line="+77"/>
        <source>Could not enroll in challenge.</source>
        <translation>No se pudo unir al reto.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not complete challenge.</source>
        <translation>No se pudo completar el reto.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/LeaderboardViewModel.cpp" line="+17"/>
        <source>Could not load leaderboard.</source>
        <translation>No se pudo cargar la clasificación.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/MarketplaceViewModel.cpp" line="+26"/>
        <source>Could not load store. %1</source>
        <translation>No se pudo cargar la tienda. %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not load store.</source>
        <translation>No se pudo cargar la tienda.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/MarketplaceScreen.cpp" line="+17"/>
        <source>Could not load your coins. %1</source>
        <translation>No se pudieron cargar tus monedas. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DonateScreen.cpp" line="+34"/>
        <source>Could not load the causes. %1</source>
        <translation>No se pudieron cargar las causas. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/DisplayCurrencyModel.cpp" line="+15"/>
        <source>Could not load your currency. %1</source>
        <translation>No se pudo cargar tu divisa. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Account/ProfileViewModel.cpp" line="+26"/>
        <source>Could not load your banks. %1</source>
        <translation>No se pudieron cargar tus bancos. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/BudgetSetupViewModel.cpp" line="-157"/>
        <source>Could not load your budget suggestions.</source>
        <translation>No se pudieron cargar tus sugerencias de presupuesto.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlannerBillDetailScreen.cpp" line="+13"/>
        <source>Could not load this bill. %1</source>
        <translation>No se pudo cargar esta factura. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringExpenseDetailScreen.cpp" line="+20"/>
        <source>Could not load this charge&apos;s transactions. %1</source>
        <translation>No se pudieron cargar los movimientos de este cargo. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendBudgetDetail.cpp" line="+15"/>
        <source>Could not load this budget. %1</source>
        <translation>No se pudo cargar este presupuesto. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DailyChallengeViewModel.cpp" line="+44"/>
        <source>Could not load this challenge. %1</source>
        <translation>No se pudo cargar este reto. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/ChallengeTransactionsSheet.cpp" line="+25"/>
        <source>Could not load your recent transactions.</source>
        <translation>No se pudieron cargar tus movimientos recientes.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+107"/>
        <source>We could not load transactions just now. %1</source>
        <translation>No pudimos cargar los movimientos en este momento. %1</translation>
    </message>
    <message>
        <location filename="../src/Models/FinancialYearLabel.cpp" line="+11"/>
        <source>FY %1–%2</source>
        <translation>Ejercicio %1–%2</translation>
    </message>
    <message>
        <location filename="../src/Models/TaxPayErrorMessage.cpp" line="+15"/>
        <source>Pays can only be added for a year that has finished.</source>
        <translation>Solo puedes agregar cobros de un ejercicio que ya terminó.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already have a pay with that date, amount and employer.</source>
        <translation>Ya tienes un cobro con esa fecha, ese monto y ese empleador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You&apos;ve reached the limit on pays you can enter.</source>
        <translation>Alcanzaste el límite de cobros que puedes registrar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That year isn&apos;t available.</source>
        <translation>Ese ejercicio no está disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That reason isn&apos;t one we know. Please pick another.</source>
        <translation>No conocemos ese motivo. Elige otro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That answer isn&apos;t one we know. Please pick another.</source>
        <translation>No conocemos esa respuesta. Elige otra.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Couldn&apos;t save that pay. Please try again.</source>
        <translation>No se pudo guardar ese cobro. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That pay is no longer there.</source>
        <translation>Ese cobro ya no existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Still saving your last change. Please try again in a moment.</source>
        <translation>Aún se está guardando tu último cambio. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Based on %1 from the pays you entered · %2% marginal rate</source>
        <translation type="vanished">Según %1 de los cobros que registraste · tipo marginal del %2%</translation>
    </message>
    <message>
        <source>Based on ~%1 estimated income · %2% marginal rate</source>
        <translation type="vanished">Según unos ingresos estimados de ~%1 · tipo marginal del %2%</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPayEntry.cpp" line="+42"/>
        <source>Use at most two decimal places, such as %1.</source>
        <translation>Usa como máximo dos decimales, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter what you earned in this pay.</source>
        <translation>Indica lo que ganaste en este cobro.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPaysScreen.cpp" line="+234"/>
        <source>A pay can&apos;t be dated after today. Choose today or an earlier day.</source>
        <translation>Un cobro no puede tener fecha posterior a hoy. Elige hoy o un día anterior.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPaysViewModel.cpp" line="+108"/>
        <source>Couldn&apos;t load your pays. %1</source>
        <translation>No se pudieron cargar tus cobros. %1</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Couldn&apos;t remove that pay. Please try again.</source>
        <translation>No se pudo quitar ese cobro. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxTimeViewModel.cpp" line="+82"/>
        <source>Couldn&apos;t load your tax estimate. %1</source>
        <translation>No se pudo cargar tu estimación de impuestos. %1</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Couldn&apos;t save your occupation.</source>
        <translation>No se pudo guardar tu ocupación.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Saved your occupation, but couldn&apos;t work out the estimate. Try Recalculate.</source>
        <translation>Guardamos tu ocupación, pero no se pudo calcular la estimación. Prueba con Recalcular.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Couldn&apos;t recalculate. The estimate below is from before.</source>
        <translation>No se pudo recalcular. La estimación de abajo es la anterior.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ViewModels/Tax/TaxWorldwideViewModel.cpp" line="+109"/>
        <source>Couldn&apos;t work out the estimate. %1</source>
        <translation>No se pudo calcular la estimación. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxWorldwideViewModel.cpp" line="-4"/>
        <source>Add your pays first, so there is income to add up.</source>
        <translation>Primero agrega tus cobros, para que haya ingresos que sumar.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPickViewModel.cpp" line="+2"/>
        <source>Picked</source>
        <translation>Marcados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not picked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Couldn&apos;t load your spending. %1</source>
        <translation>No se pudieron cargar tus gastos. %1</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Couldn&apos;t load more of your spending.</source>
        <translation>No se pudieron cargar más gastos.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Couldn&apos;t save your picks.</source>
        <translation>No se pudieron guardar tus marcas.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Goals/GoalTransactionsViewModel.cpp" line="+114"/>
        <source>Could not load this goal&apos;s transactions.</source>
        <translation>No se pudieron cargar los movimientos de este objetivo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlannerSummary.cpp" line="+8"/>
        <source>Projected Income</source>
        <translation>Ingresos previstos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Projected Expenses</source>
        <translation>Gastos previstos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Projected left</source>
        <translation>Saldo previsto</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTexts.cpp" line="+22"/>
        <source>your share</source>
        <translation>tu parte</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlannerRow.cpp" line="+196"/>
        <source>The total leaves out your shared budgets.</source>
        <translation>El total no incluye tus presupuestos compartidos.</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>projected %1</source>
        <translation>previsto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>actual %1</source>
        <translation>real %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>excess %1</source>
        <translation>excedente %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/BreakdownLines.cpp" line="+54"/>
        <location filename="../src/ViewModels/Plan/PlannerRow.cpp" line="+28"/>
        <source>Due %1</source>
        <translation>Vence el %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlannerRow.cpp" line="+1"/>
        <source>Due %1, %2 times this period (%3)</source>
        <translation>Vence el %1, %2 veces en este periodo (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Detected, not confirmed</source>
        <translation>Detectado, sin confirmar</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PeriodPlannerScreen.cpp" line="+67"/>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlannerSummary.cpp" line="+4"/>
        <source>Total Income</source>
        <translation>Ingresos totales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total Expenses</source>
        <translation>Gastos totales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left this period</source>
        <translation>Disponible en este periodo</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PeriodPlannerViewModel.cpp" line="+270"/>
        <source>Could not load period data.</source>
        <translation>No se pudieron cargar los datos del periodo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/InsightsViewModel.cpp" line="+105"/>
        <source>Could not load insights. %1</source>
        <translation>No se pudieron cargar los análisis. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not refresh insights. %1</source>
        <translation>No se pudieron actualizar los análisis. %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/AssistantViewModel.cpp" line="-12"/>
        <source>How much did I spend last month?</source>
        <translation>¿Cuánto gasté el mes pasado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What are my recurring subscriptions?</source>
        <translation>¿Cuáles son mis suscripciones recurrentes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Am I on track for my goals?</source>
        <translation>¿Voy bien con mis objetivos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How&apos;s my financial health?</source>
        <translation>¿Cómo está mi salud financiera?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask Orvanta isn&apos;t available yet. Check back soon.</source>
        <translation>Pregunta a Orvanta aún no está disponible. Vuelve pronto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvanta is catching its breath. Please try again in a moment.</source>
        <translation>Orvanta está tomando aire. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You don&apos;t have enough coins to ask Orvanta right now.</source>
        <translation>Ahora mismo no tienes suficientes monedas para preguntar a Orvanta.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendBreakdownViewModel.cpp" line="+78"/>
        <source>Could not load how this is worked out. Please try again.</source>
        <translation>No se pudo cargar cómo se calcula. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Could not change that account. Please try again.</source>
        <translation>No se pudo cambiar esa cuenta. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not change that payment. Please try again.</source>
        <translation>No se pudo cambiar ese pago. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendSettingsForm.cpp" line="+28"/>
        <source>Could not save. Please try again.</source>
        <translation>No se pudo guardar. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter an amount, such as 2500.</source>
        <translation>Ingresa un monto, como 2500.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This amount was not accepted. Try another amount.</source>
        <translation>No se aceptó este monto. Prueba con otro monto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These settings were not accepted. Check them and try again.</source>
        <translation>No se aceptó esta configuración. Revísala y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Set as %1. Saving here sets it in %2.</source>
        <translation>Fijado en %1. Al guardar aquí se fija en %2.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/BreakdownRows.cpp" line="+67"/>
        <location line="+25"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendBreakdownScreen.cpp" line="+162"/>
        <source>What you can spend %1, worked out from the lines below.</source>
        <translation>Lo que puedes gastar %1, calculado a partir de las líneas de abajo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Not converted: no exchange rate today</source>
        <translation>Sin convertir: hoy no hay tipo de cambio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set as %1</source>
        <translation>Fijado en %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 a day for %2</source>
        <translation>%1 al día durante %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Short by %1</source>
        <translation>Faltan %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safe to spend, %1, %2 a day for %3. Short by %4</source>
        <translation>Disponible para gastar, %1, %2 al día durante %3. Faltan %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Safe to spend, %1, %2 a day for %3</source>
        <translation>Disponible para gastar, %1, %2 al día durante %3</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/BreakdownLines.cpp" line="-10"/>
        <source>plus %1</source>
        <translation>más %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/DailyInsightCards.cpp" line="+46"/>
        <source>Safe to spend today, %1. %2</source>
        <translation>Disponible para gastar hoy, %1. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1/mo</source>
        <translation>%1/mes</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>· %n active</source>
        <translation>
            <numerusform>· %n activa</numerusform>
            <numerusform>· %n activas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About %1 a year.</source>
        <translation>Unos %1 al año.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n may be unused. Check in Recurring Expenses.</source>
        <translation>
            <numerusform>%n podría no usarse. Revísala en Gastos recurrentes.</numerusform>
            <numerusform>%n podrían no usarse. Revísalas en Gastos recurrentes.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendCopy.cpp" line="+48"/>
        <source>%1 in bills</source>
        <translation>%1 en facturas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 for savings and investments</source>
        <translation>%1 para ahorro e inversiones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 in repayments</source>
        <translation>%1 en pagos de deudas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of budgeted spending</source>
        <translation>%1 de gasto presupuestado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your %1 buffer</source>
        <translation>tu colchón de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>you are short by %1 %2</source>
        <translation>te faltan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is left %2</source>
        <translation>te quedan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After %1, %2.</source>
        <translation>Después de %1, %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>for the %n days until income</source>
        <translation>
            <numerusform>para el %n día hasta el próximo ingreso</numerusform>
            <numerusform>para los %n días hasta el próximo ingreso</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>for today</source>
        <translation>para hoy</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>for the %n days until payday</source>
        <translation>
            <numerusform>para el %n día hasta el día de cobro</numerusform>
            <numerusform>para los %n días hasta el día de cobro</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/Networking/Requests/SharedBudgetSplitDraft.cpp" line="+83"/>
        <source>Give everyone between %1 and %2 percent.</source>
        <translation>Asigna a cada persona entre %1 y %2 por ciento.</translation>
    </message>
    <message>
        <location filename="../src/Models/SharedBudgetMessage.cpp" line="-34"/>
        <source>Something else is updating this budget. Try again in a moment.</source>
        <translation>Otra cosa está actualizando este presupuesto. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many tries. Wait a while and try again.</source>
        <translation>Demasiados intentos. Espera un rato y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>This budget has no owner at the moment. Try again later.</source>
        <translation>Este presupuesto no tiene propietario en este momento. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the name and the limit and try again.</source>
        <translation>Revisa el nombre y el límite y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shares did not fit the people in this budget, who may have just changed. Close this and open Edit again.</source>
        <translation>Las partes no encajaban con las personas de este presupuesto, que quizá acaban de cambiar. Cierra esto y vuelve a abrir Editar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only money you spent can be added to a shared budget.</source>
        <translation>Solo se puede agregar a un presupuesto compartido el dinero que gastaste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This transaction is in a different category from the budget.</source>
        <translation>Este movimiento es de una categoría distinta a la del presupuesto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A move between your own accounts cannot be added.</source>
        <translation>No se puede agregar un traspaso entre tus propias cuentas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That transaction is not one of yours, or it has changed. Press Ctrl-R to refresh and try again.</source>
        <translation>Ese movimiento no es tuyo o ha cambiado. Presiona Ctrl-R para actualizar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This transaction is already in another shared budget.</source>
        <translation>Este movimiento ya está en otro presupuesto compartido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This budget already has the most people it can hold.</source>
        <translation>Este presupuesto ya tiene el máximo de personas que admite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are in the most shared budgets you can be. Leave one to start or join another.</source>
        <translation>Ya estás en el máximo de presupuestos compartidos. Sal de uno para crear otro o unirte a otro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hand the budget to someone else or delete it before you leave.</source>
        <translation>Pasa el presupuesto a otra persona o elimínalo antes de salir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are already in this budget.</source>
        <translation>Ya estás en este presupuesto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the owner can do that.</source>
        <translation>Solo el propietario puede hacer eso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were removed from this budget, so you cannot join it again.</source>
        <translation>Te quitaron de este presupuesto, así que no puedes volver a unirte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add your first name in your profile, then try again.</source>
        <translation>Agrega tu nombre en tu perfil y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code does not work. It may have expired or been used up. Ask for a new one.</source>
        <translation>Ese código no funciona. Puede que haya caducado o que ya se haya usado. Pide uno nuevo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That budget is no longer there. Press Ctrl-R to refresh and try again.</source>
        <translation>Ese presupuesto ya no existe. Presiona Ctrl-R para actualizar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick a period or another filter first, so this does not change everything.</source>
        <translation>Elige primero un periodo u otro filtro, para no cambiarlo todo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ViewModels/Tags/TagErrorMessage.cpp" line="-17"/>
        <source>Those filters are not valid. Check the dates and amounts.</source>
        <translation>Esos filtros no son válidos. Revisa las fechas y los montos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on shared budgets first.</source>
        <translation>Activa primero los presupuestos compartidos.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>That is too many transactions at once. Narrow the dates and try again.</source>
        <translation>Son demasiados movimientos a la vez. Acota las fechas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>That transaction could not be opened. It may have changed. Press Ctrl-R to refresh and try again.</source>
        <translation>No se pudo abrir ese movimiento. Puede que haya cambiado. Presiona Ctrl-R para actualizar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Models/TagPeriod.cpp" line="+36"/>
        <source>this month</source>
        <translation>este mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the last 90 days</source>
        <translation>en los últimos 90 días</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Models/SharedBudgetMessage.cpp" line="-6"/>
        <source>That is more than %n transactions. Narrow the dates and try again.</source>
        <translation>
            <numerusform>Es más de %n movimiento. Acota las fechas y vuelve a intentarlo.</numerusform>
            <numerusform>Son más de %n movimientos. Acota las fechas y vuelve a intentarlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Networking/Requests/SharedBudgetSplitDraft.cpp" line="+5"/>
        <source>%n percent left to give. The shares must add up to %1.</source>
        <translation>
            <numerusform>Queda %n por ciento por repartir. Las partes deben sumar %1.</numerusform>
            <numerusform>Quedan %n por ciento por repartir. Las partes deben sumar %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n percent too many. The shares must add up to %1.</source>
        <translation>
            <numerusform>Sobra %n por ciento. Las partes deben sumar %1.</numerusform>
            <numerusform>Sobran %n por ciento. Las partes deben sumar %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/TransactionFiltersSheetModel.cpp" line="+139"/>
        <source>Type an amount of 0 or more, such as 25.</source>
        <translation>Ingresa un monto de 0 o más, como 25.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The minimum is above the maximum.</source>
        <translation>El mínimo es mayor que el máximo.</translation>
    </message>
    <message>
        <location line="+100"/>
        <location line="+11"/>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/TransactionsScreen.cpp" line="+198"/>
        <location line="+54"/>
        <source>Nothing matches these filters</source>
        <translation>Nada coincide con estos filtros</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>No results for %1</source>
        <translation>No hay resultados para %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+7"/>
        <source>No transactions this month</source>
        <translation>No hay movimientos este mes</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>No transactions yet</source>
        <translation>Aún no hay movimientos</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/BulkTagViewModel.cpp" line="+115"/>
        <source>That tag no longer exists. Close this and open Tag these again.</source>
        <translation>Esa etiqueta ya no existe. Cierra esto y vuelve a abrir Etiquetar estos.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/TagDetailViewModel.cpp" line="+38"/>
        <source>%n transactions are in a currency we could not convert, so left out of these totals.</source>
        <translation>
            <numerusform>%n movimiento está en una divisa que no pudimos convertir, así que queda fuera de estos totales.</numerusform>
            <numerusform>%n movimientos están en una divisa que no pudimos convertir, así que quedan fuera de estos totales.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TagErrorMessage.cpp" line="-17"/>
        <source>You already have a tag with that name.</source>
        <translation>Ya tienes una etiqueta con ese nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have reached the limit of %1 tags.</source>
        <translation>Has llegado al límite de %1 etiquetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A transaction can have up to %1 tags.</source>
        <translation>Un movimiento puede tener hasta %1 etiquetas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That tag or transaction no longer exists. Press Ctrl-R to refresh and try again.</source>
        <translation>Esa etiqueta o ese movimiento ya no existe. Presiona Ctrl-R para actualizar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a period or another filter first, so this does not tag everything.</source>
        <translation>Elige primero un periodo u otro filtro, para no etiquetarlo todo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That is more than %1 transactions. Narrow the dates and try again.</source>
        <translation>Son más de %1 movimientos. Acota las fechas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Something else is updating your transactions. Try again in a moment.</source>
        <translation>Hay otro cambio en curso en tus movimientos. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="-119"/>
        <source>Everyday</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <location filename="../src/Models/AccountTypeWord.cpp" line="-13"/>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Savings</source>
        <translation>Ahorros</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Credit card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <location filename="../src/Models/AccountTypeWord.cpp" line="+2"/>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Mortgage</source>
        <translation>Hipoteca</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Term deposit</source>
        <translation>Plazo fijo</translation>
    </message>
    <message>
        <location filename="../src/Models/AccountTypeWord.cpp" line="+4"/>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+1"/>
        <source>Investment</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/AccountDetailModel.cpp" line="+40"/>
        <source>Owing</source>
        <translation>Adeudado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Onboarding/CDRDisclosureConsentModel.cpp" line="+67"/>
        <source>Could not save your choice. Please try again.</source>
        <translation>No se pudo guardar tu elección. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/ChangeCategory.cpp" line="+63"/>
        <source>Your bank calls this %1</source>
        <translation>Tu banco lo llama %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Always for %1</source>
        <translation>Siempre para %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applies to your other %1 transactions, and to new ones.</source>
        <translation>Se aplica a tus otros movimientos de %1 y a los nuevos.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Transactions/TransactionDetail.cpp" line="-7"/>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Category, %1. Change category for %2</source>
        <translation>Categoría, %1. Cambiar la categoría de %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Changed from %1</source>
        <translation>Antes: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/HomeMissionCard.cpp" line="+34"/>
        <source>Critical – %n days left</source>
        <translation>
            <numerusform>Crítico – queda %n día</numerusform>
            <numerusform>Crítico – quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Risk – %n days left</source>
        <translation>
            <numerusform>En riesgo – queda %n día</numerusform>
            <numerusform>En riesgo – quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>On Track – %n days left</source>
        <translation>
            <numerusform>En buen camino – queda %n día</numerusform>
            <numerusform>En buen camino – quedan %n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stay under %1 budget</source>
        <translation>No superes el presupuesto de %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+22"/>
        <location filename="../src/ViewModels/Goals/GoalDetailViewModel.cpp" line="+55"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="-2"/>
        <source>Complete</source>
        <comment>goal stage</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="-55"/>
        <source>Complete</source>
        <comment>quest stage</comment>
        <translation>Completada</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="-39"/>
        <source>Almost There</source>
        <comment>goal stage</comment>
        <translation>Casi lo logras</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+2"/>
        <source>Almost There</source>
        <comment>quest stage</comment>
        <translation>Casi lo logras</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="+2"/>
        <source>Halfway</source>
        <comment>goal stage</comment>
        <translation>A mitad de camino</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+2"/>
        <source>Halfway</source>
        <comment>quest stage</comment>
        <translation>A mitad de camino</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="+2"/>
        <source>On Track</source>
        <comment>goal stage</comment>
        <translation>En buen camino</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+2"/>
        <source>On Track</source>
        <comment>quest stage</comment>
        <translation>En buen camino</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/GoalProgress.cpp" line="+1"/>
        <source>Just Started</source>
        <comment>goal stage</comment>
        <translation>Recién empezado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/HomeQuestCard.cpp" line="+4"/>
        <source>Just Started</source>
        <comment>quest stage</comment>
        <translation>Recién empezada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No deadline</source>
        <translation>Sin fecha límite</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/NetWorthCardModel.cpp" line="+55"/>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="-26"/>
        <source>Updated %1</source>
        <translation>Actualizado %1</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Could not update</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Net Worth</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/ProgressStripModel.cpp" line="+29"/>
        <source>badge</source>
        <translation>insignia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>badges</source>
        <translation>insignias</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/ViewModels/Settings/ProfileScreen.cpp" line="+51"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Account/ChangePasswordViewModel.cpp" line="+98"/>
        <source>Could not update password. Try again.</source>
        <translation>No se pudo actualizar la contraseña. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Enter your current password.</source>
        <translation>Ingresa tu contraseña actual.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>New password must be at least %n characters.</source>
        <translation>
            <numerusform>La nueva contraseña debe tener al menos %n carácter.</numerusform>
            <numerusform>La nueva contraseña debe tener al menos %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Passwords don&apos;t match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Account/EditNameViewModel.cpp" line="+26"/>
        <source>Couldn&apos;t update your name. Please try again.</source>
        <translation>No se pudo actualizar tu nombre. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Account/ProfileViewModel.cpp" line="+226"/>
        <source>Sync failed. Please try again.</source>
        <translation>No se pudo sincronizar. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not disconnect. Please try again.</source>
        <translation>No se pudo desconectar. Vuelve a intentarlo.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Dashboard/NotificationBadge.cpp" line="+10"/>
        <source>%n unread</source>
        <translation>
            <numerusform>%n sin leer</numerusform>
            <numerusform>%n sin leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n or more unread</source>
        <translation>
            <numerusform>%n o más sin leer</numerusform>
            <numerusform>%n o más sin leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/BulkLinkViewModel.cpp" line="+115"/>
        <source>%n of your shared budgets are for %1. Choose the one to add these to.</source>
        <translation>
            <numerusform>%n de tus presupuestos compartidos es de %1. Elige a cuál agregar estos movimientos.</numerusform>
            <numerusform>%n de tus presupuestos compartidos son de %1. Elige a cuál agregar estos movimientos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+154"/>
        <location filename="../src/ViewModels/Tags/BulkTagTexts.cpp" line="+11"/>
        <source>%n transactions match.</source>
        <translation>
            <numerusform>Coincide %n movimiento.</numerusform>
            <numerusform>Coinciden %n movimientos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n already counted here.</source>
        <translation>
            <numerusform>%n ya cuenta aquí.</numerusform>
            <numerusform>%n ya cuentan aquí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n are in a different category, so they are left out.</source>
        <translation>
            <numerusform>%n está en otra categoría, así que se deja fuera.</numerusform>
            <numerusform>%n están en otra categoría, así que se dejan fuera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n count in another shared budget, so they are left out.</source>
        <translation>
            <numerusform>%n cuenta en otro presupuesto compartido, así que se deja fuera.</numerusform>
            <numerusform>%n cuentan en otro presupuesto compartido, así que se dejan fuera.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ViewModels/Tags/BulkTagTexts.cpp" line="+8"/>
        <source>Nothing to add.</source>
        <translation>No hay nada que agregar.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetsViewModel.cpp" line="+146"/>
        <source>Give the budget a name.</source>
        <translation>Ponle un nombre al presupuesto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use %1 characters or fewer.</source>
        <translation>Usa %1 caracteres o menos.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.cpp" line="+76"/>
        <source>No purchases have been added for this period yet.</source>
        <translation>Todavía no se ha agregado ninguna compra en este periodo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No exchange rate yet</source>
        <translation>Aún sin tipo de cambio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/ChallengeTransactionsSheet.cpp" line="+51"/>
        <location filename="../src/ViewModels/Challenges/DailyChallengeContent.cpp" line="-41"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.cpp" line="+0"/>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.cpp" line="+5"/>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetAlertsEditModel.cpp" line="+26"/>
        <source>Could not save alerts. Please try again.</source>
        <translation>No se pudieron guardar las alertas. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 alerts</source>
        <translation>Alertas de %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetAlertsEditor.cpp" line="+77"/>
        <source>%1 alert</source>
        <translation>Alerta: %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetForm.cpp" line="+51"/>
        <source>Could not save budget. Please try again.</source>
        <translation>No se pudo guardar el presupuesto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Please enter a valid amount.</source>
        <translation>Ingresa un monto válido.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetHistoryModel.cpp" line="-123"/>
        <source>Could not delete budget. Please try again.</source>
        <translation>No se pudo eliminar el presupuesto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No %1 transactions this period.</source>
        <translation>No hay movimientos de %1 en este periodo.</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../src/ViewModels/Budgets/BudgetPeriodDetailModel.cpp" line="-20"/>
        <location filename="../src/ViewModels/Plan/PeriodPlannerScreen.cpp" line="+1"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetPeriodDetailModel.cpp" line="-40"/>
        <source>No %1 transactions found in this period.</source>
        <translation>No se encontraron movimientos de %1 en este periodo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 over budget</source>
        <translation>%1 por encima del presupuesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 under budget</source>
        <translation>%1 por debajo del presupuesto</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation type="vanished">%1 % usado</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Budgets/BudgetTransactionRows.cpp" line="+9"/>
        <location filename="../src/ViewModels/Goals/GoalTransactionsSectionModel.cpp" line="+138"/>
        <location filename="../src/ViewModels/Tags/TagTotalRow.cpp" line="+27"/>
        <source>%n transactions</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <location filename="../src/Widgets/BudgetIntent.cpp" line="+10"/>
        <source>Most at risk</source>
        <translation>Mayor riesgo</translation>
    </message>
    <message>
        <location filename="../src/Widgets/Host/PlacedWidgetStore.cpp" line="+93"/>
        <source>The placed widgets could not be read (%1); the file was kept as %2.</source>
        <translation>No se pudieron leer los widgets colocados (%1); el archivo se guardó como %2.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The placed widgets could not be read: %1</source>
        <translation>No se pudieron leer los widgets colocados: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a list of widgets</source>
        <translation>no es una lista de widgets</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a widget with missing fields</source>
        <translation>un widget con campos que faltan</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The placed widgets could not be saved: %1</source>
        <translation>No se pudieron guardar los widgets colocados: %1</translation>
    </message>
    <message>
        <location filename="../src/Widgets/WidgetFaces.cpp" line="+129"/>
        <source>a day</source>
        <translation>al día</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetSummaryCard.cpp" line="+51"/>
        <location filename="../src/Widgets/WidgetFaces.cpp" line="-135"/>
        <location line="+216"/>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/Widgets/WidgetFaces.cpp" line="-215"/>
        <location line="+216"/>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="-83"/>
        <source>Update the app to see this.</source>
        <translation>Actualiza la app para ver esto.</translation>
    </message>
    <message>
        <location filename="../src/Widgets/Host/PlacedWidgetView.cpp" line="+27"/>
        <source>Figures hidden while the session is locked</source>
        <translation>Cifras ocultas mientras la sesión está bloqueada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample figures, hidden until yours are loaded</source>
        <translation>Cifras de muestra, ocultas hasta que se carguen las tuyas</translation>
    </message>
    <message>
        <location filename="../src/Widgets/WidgetTexts.cpp" line="+5"/>
        <source>Sign in to see this.</source>
        <translation>Inicia sesión para ver esto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connect a bank to see this.</source>
        <translation>Conecta un banco para ver esto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the app to load this.</source>
        <translation>Abre la app para cargar esto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm your bills in Orvanta to see them here.</source>
        <translation>Confirma tus facturas en Orvanta para verlas aquí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No budgets yet.</source>
        <translation>Aún no hay presupuestos.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+25"/>
        <source>Updated just now</source>
        <translation>Actualizado hace un momento</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Safe to spend</source>
        <translation>Disponible para gastar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Upcoming bills</source>
        <translation>Próximas facturas</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Goals/GoalDetailViewModel.cpp" line="-12"/>
        <source>Saved</source>
        <translation>Ahorrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linked account</source>
        <translation>Cuenta vinculada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared with another goal</source>
        <translation>Compartida con otro objetivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target date</source>
        <translation>Fecha objetivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XP earned</source>
        <translation>XP ganados</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 percent saved</source>
        <translation>%1 por ciento ahorrado</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Could not delete goal. Please try again.</source>
        <translation>No se pudo eliminar el objetivo. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Goals/GoalFormViewModel.cpp" line="+68"/>
        <source>Could not save goal. Please try again.</source>
        <translation>No se pudo guardar el objetivo. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>No linked account</source>
        <translation>Sin cuenta vinculada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track manually</source>
        <translation>Seguimiento manual</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backs %1</source>
        <translation>Respalda %1</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Please enter a goal name.</source>
        <translation>Ingresa un nombre para el objetivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter a valid target amount.</source>
        <translation>Ingresa un monto objetivo válido.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Goals/GoalPlanCardModel.cpp" line="+111"/>
        <source>%1 a week</source>
        <translation>%1 a la semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 a fortnight</source>
        <translation>%1 cada quincena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Each month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each pay</source>
        <translation>Cada cobro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suggested date</source>
        <translation>Fecha sugerida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earliest realistic date</source>
        <translation>Fecha realista más próxima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Short each month</source>
        <translation>Falta cada mes</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Goals/GoalTransactionsSectionModel.cpp" line="-112"/>
        <source>Balance %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>No money has gone into this goal yet.</source>
        <translation>Todavía no ha entrado dinero en este objetivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has moved on this account since the goal began.</source>
        <translation>No ha habido movimientos en esta cuenta desde que empezó el objetivo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringDetailFigure.cpp" line="+13"/>
        <source>Occurrences</source>
        <translation>Cargos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Annual total</source>
        <translation>Total anual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Total spent</source>
        <translation>Total gastado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringExpensesScreen.cpp" line="+96"/>
        <source>All Recurring</source>
        <translation>Todos los recurrentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Due on %1</source>
        <translation>Vence el %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No charges due on this date.</source>
        <translation>No hay cargos previstos para esta fecha.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No recurring expenses detected yet.</source>
        <translation>Aún no se han detectado gastos recurrentes.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>this payment</source>
        <translation>este pago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Recurring/RecurringReminderChoice.cpp" line="+8"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the day</source>
        <translation>El mismo día</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n days before</source>
        <translation>
            <numerusform>%n día antes</numerusform>
            <numerusform>%n días antes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Passkeys/PasskeyListRow.cpp" line="+35"/>
        <source>Added %1. Last used %2.</source>
        <translation>Agregada el %1. Último uso el %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Added %1. Not used yet.</source>
        <translation>Agregada el %1. Aún sin usar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last used %1.</source>
        <translation>Último uso el %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not used yet.</source>
        <translation>Aún sin usar.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Passkeys/PasskeysViewModel.cpp" line="+116"/>
        <source>Give the passkey a name of up to %n characters.</source>
        <translation>
            <numerusform>Ponle a la llave de acceso un nombre de hasta %n carácter.</numerusform>
            <numerusform>Ponle a la llave de acceso un nombre de hasta %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/RecurringDueLabel.cpp" line="-3"/>
        <source>Soon</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>In %n days</source>
        <translation>
            <numerusform>En %n día</numerusform>
            <numerusform>En %n días</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/InsightsRows.cpp" line="+22"/>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/InsightsScreen.cpp" line="+290"/>
        <source>Show less</source>
        <translation>Ver menos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See all %1 categories</source>
        <translation>Ver las %1 categorías</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/BulkTagTexts.cpp" line="-5"/>
        <source>%n already have this tag.</source>
        <translation>
            <numerusform>%n ya tiene esta etiqueta.</numerusform>
            <numerusform>%n ya tienen esta etiqueta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n already have the most tags they can.</source>
        <translation>
            <numerusform>%n ya tiene el máximo de etiquetas posible.</numerusform>
            <numerusform>%n ya tienen el máximo de etiquetas posible.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tag transactions</source>
        <translation>Etiquetar movimientos</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Tag %n transactions</source>
        <translation>
            <numerusform>Etiquetar %n movimiento</numerusform>
            <numerusform>Etiquetar %n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Tagged %n transactions.</source>
        <translation>
            <numerusform>Se etiquetó %n movimiento.</numerusform>
            <numerusform>Se etiquetaron %n movimientos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TagTotalRow.cpp" line="+3"/>
        <source>Out %1</source>
        <translation>Salidas %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In %1</source>
        <translation>Entradas %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, out %2, in %3, %4</source>
        <translation>%1, salidas %2, entradas %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, out %2, in %3, %4, %n not converted</source>
        <translation>
            <numerusform>%1, salidas %2, entradas %3, %4, %n sin convertir</numerusform>
            <numerusform>%1, salidas %2, entradas %3, %4, %n sin convertir</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TagTotalsScreen.cpp" line="+75"/>
        <source>No tagged transactions %1.</source>
        <translation>No hay movimientos etiquetados %1.</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/PerkCardRow.cpp" line="+33"/>
        <source>Expires %1</source>
        <translation>Caduca el %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1d access</source>
        <translation>%1 d de acceso</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/MarketplaceScreen.cpp" line="+76"/>
        <source>2× · %1</source>
        <translation>2× · %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2× Active</source>
        <translation>2× activo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Streak Shield</source>
        <translation>Escudo de racha</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>XP Boost (2×)</source>
        <translation>Impulso de XP (2×)</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/BadgeCellRow.cpp" line="+12"/>
        <source>Earned %1</source>
        <translation>Obtenida el %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/RewardsScreen.cpp" line="+70"/>
        <source>Spending Radar</source>
        <translation>Radar de gastos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced Insights</source>
        <translation>Análisis avanzados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Challenges</source>
        <translation>Retos personalizados</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 XP to unlock</source>
        <translation>%1 XP para desbloquear</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reach Level %1 to unlock</source>
        <translation>Alcanza el nivel %1 para desbloquear</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TagDetailScreen.cpp" line="+160"/>
        <source>No transactions with this tag %1</source>
        <translation>No hay movimientos con esta etiqueta %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tags/TagTotalRow.cpp" line="+8"/>
        <source>%n not converted</source>
        <translation>
            <numerusform>%n sin convertir</numerusform>
            <numerusform>%n sin convertir</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, net %2, out %3, in %4, %5</source>
        <translation>%1, neto %2, salidas %3, entradas %4, %5</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, net %2, out %3, in %4, %5, %n not converted</source>
        <translation>
            <numerusform>%1, neto %2, salidas %3, entradas %4, %5, %n sin convertir</numerusform>
            <numerusform>%1, neto %2, salidas %3, entradas %4, %5, %n sin convertir</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TransactionTagsLine.cpp" line="+25"/>
        <source>Tags: %1</source>
        <translation>Etiquetas: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <location line="+13"/>
        <source>+%n</source>
        <translation>
            <numerusform>+%n</numerusform>
            <numerusform>+%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-12"/>
        <source>Tags: %1, and %n more</source>
        <translation>
            <numerusform>Etiquetas: %1 y %n más</numerusform>
            <numerusform>Etiquetas: %1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tags/TransactionTagsScreen.cpp" line="+105"/>
        <source>Remove tag %1</source>
        <translation>Quitar la etiqueta %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/BreakdownRows.cpp" line="-19"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Open the %1 budget</source>
        <translation>Abrir el presupuesto %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Insights/CategoryTransactionsScreen.cpp" line="+145"/>
        <source>Last %n days</source>
        <translation>
            <numerusform>Último %n día</numerusform>
            <numerusform>Últimos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>No transactions in this category
for the last %n days.</source>
        <translation>
            <numerusform>No hay movimientos en esta categoría
en el último %n día.</numerusform>
            <numerusform>No hay movimientos en esta categoría
en los últimos %n días.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Couldn&apos;t load transactions. Try again.</source>
        <translation>No se pudieron cargar los movimientos. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Insights/SafeToSpendSettingsSheetModel.cpp" line="+45"/>
        <source>Buffer amount in %1</source>
        <translation>Monto del colchón en %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/BulkLinkScreen.cpp" line="+75"/>
        <source>Added %n transactions.</source>
        <translation>
            <numerusform>Se agregó %n movimiento.</numerusform>
            <numerusform>Se agregaron %n movimientos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add transactions</source>
        <translation>Agregar movimientos</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Add %n transactions</source>
        <translation>
            <numerusform>Agregar %n movimiento</numerusform>
            <numerusform>Agregar %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetDetailScreen.cpp" line="-39"/>
        <source>Shared budget</source>
        <translation>Presupuesto compartido</translation>
    </message>
    <message numerus="yes">
        <location line="+58"/>
        <source>You have added %n transactions. Add more from a transaction&apos;s details.</source>
        <translation>
            <numerusform>Has agregado %n movimiento. Agrega más desde los detalles de un movimiento.</numerusform>
            <numerusform>Has agregado %n movimientos. Agrega más desde los detalles de un movimiento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n places left on this invite.</source>
        <translation>
            <numerusform>Queda %n plaza en esta invitación.</numerusform>
            <numerusform>Quedan %n plazas en esta invitación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n of %1 places left on this invite.</source>
        <translation>
            <numerusform>Queda %n de %1 plazas en esta invitación.</numerusform>
            <numerusform>Quedan %n de %1 plazas en esta invitación.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>this person</source>
        <translation>esta persona</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetForm.cpp" line="+206"/>
        <source>Amounts are in %1, the currency this budget was made in.</source>
        <translation>Los montos están en %1, la divisa con la que se creó este presupuesto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amounts are in your display currency, %1. Everyone&apos;s spending is counted in it, converted on the day of each purchase.</source>
        <translation>Los montos están en tu divisa de visualización, %1. El gasto de todos se cuenta en ella, convertido el día de cada compra.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetMemberEntry.cpp" line="+16"/>
        <source>Share: %1 percent, %2 of the limit</source>
        <translation>Parte: %1 por ciento, %2 del límite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No longer in this budget. Counted for this period.</source>
        <translation>Ya no está en este presupuesto. Cuenta para este periodo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 percent of spending</source>
        <translation>%1 por ciento del gasto</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DailyReviewList.cpp" line="+5"/>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetPurchaseEntry.cpp" line="+51"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetSplitEditorModel.cpp" line="-19"/>
        <source>Adds up to %1 percent.</source>
        <translation>Suma %1 por ciento.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the limit</source>
        <translation>%1 del límite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Percent for %1</source>
        <translation>Porcentaje de %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetSummaryCard.cpp" line="-7"/>
        <source>spent of %1, everyone together</source>
        <translation>gastado de %1, entre todos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 budget, %2 to %3</source>
        <translation>Presupuesto %1, del %2 al %3</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n transactions are left out because there is no exchange rate for them yet.</source>
        <translation>
            <numerusform>%n movimiento queda fuera porque aún no hay tipo de cambio para él.</numerusform>
            <numerusform>%n movimientos quedan fuera porque aún no hay tipo de cambio para ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTexts.cpp" line="-9"/>
        <source>Over budget, %n days left</source>
        <translation>
            <numerusform>Presupuesto superado, queda %n día</numerusform>
            <numerusform>Presupuesto superado, quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 percent used, %n days left</source>
        <translation>
            <numerusform>%1 por ciento usado, queda %n día</numerusform>
            <numerusform>%1 por ciento usado, quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Limit reached, %n days left</source>
        <translation>
            <numerusform>Límite alcanzado, queda %n día</numerusform>
            <numerusform>Límite alcanzado, quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>yours</source>
        <translation>tuyo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 limit</source>
        <translation>límite de %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/AccountActionsPresenter.cpp" line="+18"/>
        <source>We&apos;re selling your investments and returning the money to your bank. This takes about a week, and your account is deleted once the money arrives. Round-ups are paused until then.</source>
        <translation>Estamos vendiendo tus inversiones y devolviendo el dinero a tu banco. Tarda alrededor de una semana, y tu cuenta se elimina cuando llega el dinero. Los redondeos quedan en pausa hasta entonces.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/LockToggle.cpp" line="+27"/>
        <source>Lock with %1</source>
        <translation>Bloquear con %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/OtherSpendingTransactionsScreen.cpp" line="+20"/>
        <source>No transactions in this category yet this period.</source>
        <translation>Aún no hay movimientos en esta categoría en este periodo.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="vanished">del %1 al %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Creates a budget for %1</source>
        <translation>Crea un presupuesto para %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPayForm.cpp" line="+74"/>
        <source>Edit pay</source>
        <translation>Editar cobro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a pay</source>
        <translation>Agregar un cobro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add pay</source>
        <translation>Agregar cobro</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPayRow.cpp" line="+20"/>
        <source>This pay</source>
        <translation>Este cobro</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter what you earned in each pay, before anything came out. We show it beside what reached your bank.</source>
        <translation>Ingresa lo que ganaste en cada cobro, antes de cualquier descuento. Lo mostramos junto a lo que llegó a tu banco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter what you earned in each pay, before anything came out.</source>
        <translation>Ingresa lo que ganaste en cada cobro, antes de cualquier descuento.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pay</source>
        <translation>Cobro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options for %1</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Matched to %1 on %2</source>
        <translation>Emparejado con %1 el %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>I don&apos;t know</source>
        <translation>No lo sé</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPaysScreen.cpp" line="-120"/>
        <source>%1 will no longer count towards your estimate.</source>
        <translation>%1 dejará de contar para tu estimación.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxPickScreen.cpp" line="+90"/>
        <source>%1 · Picked: %2</source>
        <translation>%1 · Elegido: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 · Suggested: %2</source>
        <translation>%1 · Sugerido: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing matches those filters.</source>
        <translation>Nada coincide con esos filtros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No spending to show here.</source>
        <translation>No hay gastos que mostrar aquí.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Saving</source>
        <comment>being saved</comment>
        <translation>Guardando</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxTimeScreen.cpp" line="+188"/>
        <source>Mark the spending that was for work, and what kind</source>
        <translation>Marca los gastos que fueron de trabajo, y de qué tipo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>~%1</source>
        <translation>~%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>potential refund boost if the expenses below are claimable</source>
        <translation>de posible aumento de la devolución si los gastos de abajo son deducibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in possible work-related expenses found. Connect more history for a refund estimate</source>
        <translation>en posibles gastos de trabajo encontrados. Conecta más historial para estimar la devolución</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Possible deductions · %1</source>
        <translation>Posibles deducciones · %1</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Tax/TaxWorldwideScreen.cpp" line="+27"/>
        <source>Income from home</source>
        <translation>Ingresos del país de origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Income in the US</source>
        <translation>Ingresos en EE. UU.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All income</source>
        <translation>Todos los ingresos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left out</source>
        <translation>Excluido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>US tax</source>
        <translation>Impuesto de EE. UU.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax paid at home (yours)</source>
        <translation>Impuesto pagado en tu país (tuyo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax paid at home (our estimate)</source>
        <translation>Impuesto pagado en tu país (nuestra estimación)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Credit for it</source>
        <translation>Crédito por ello</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tax/TaxPickScreen.cpp" line="-146"/>
        <source>Mark %n as…</source>
        <translation>
            <numerusform>Marcar %n como…</numerusform>
            <numerusform>Marcar %n como…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Tax/TaxTimeScreen.cpp" line="-257"/>
        <source>%n transactions · e.g. %1</source>
        <translation>
            <numerusform>%n movimiento · p. ej. %1</numerusform>
            <numerusform>%n movimientos · p. ej. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+129"/>
        <source>We could only see %n months of this financial year, so the real numbers may be higher.</source>
        <translation>
            <numerusform>Solo pudimos ver %n mes de este ejercicio, así que las cifras reales pueden ser mayores.</numerusform>
            <numerusform>Solo pudimos ver %n meses de este ejercicio, así que las cifras reales pueden ser mayores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n picked by you</source>
        <translation>
            <numerusform>%n elegido por ti</numerusform>
            <numerusform>%n elegidos por ti</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/SharedBudgetTexts.cpp" line="+11"/>
        <source>You are in the most shared budgets you can be.</source>
        <translation>Ya estás en el máximo de presupuestos compartidos que puedes tener.</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SharedBudgets/TransactionSharedBudgetScreen.cpp" line="+17"/>
        <source>Counts in %1</source>
        <translation>Cuenta en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counts in a shared budget</source>
        <translation>Cuenta en un presupuesto compartido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to %1</source>
        <translation>Agregar a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to a shared budget</source>
        <translation>Agregar a un presupuesto compartido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More than one of your shared budgets is for %1. Choose the one this goes in.</source>
        <translation>Más de uno de tus presupuestos compartidos es de %1. Elige en cuál va este.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n matching refunds moved with it.</source>
        <translation>
            <numerusform>Se movió con él %n reembolso correspondiente.</numerusform>
            <numerusform>Se movieron con él %n reembolsos correspondientes.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Settings/ConnectionDetailModel.cpp" line="+33"/>
        <source>Disconnect %1?</source>
        <translation>¿Desconectar %1?</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/FriendGroupRules.cpp" line="+53"/>
        <source>new to this group</source>
        <translation>nuevo en este grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no change</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>up %1 places</source>
        <translation>sube %1 puestos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>down %1 places</source>
        <translation>baja %1 puestos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 Code: %2</source>
        <translation>%1 Código: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Settings/ProfileScreen.cpp" line="+12"/>
        <source>%n day streak</source>
        <translation>
            <numerusform>racha de %n día</numerusform>
            <numerusform>racha de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n badges</source>
        <translation>
            <numerusform>%n insignia</numerusform>
            <numerusform>%n insignias</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/BudgetSuggestionCard.cpp" line="+27"/>
        <source>You usually spend about %1 a month</source>
        <translation>Sueles gastar unos %1 al mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About %1 a month</source>
        <translation>Unos %1 al mes</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/PlanScreenController.cpp" line="+224"/>
        <source>Delete %1 budget</source>
        <translation>Eliminar el presupuesto de %1</translation>
    </message>
    <message>
        <location line="-551"/>
        <source>%1 budget deleted</source>
        <translation>Presupuesto de %1 eliminado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 goal deleted</source>
        <translation>Objetivo %1 eliminado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Gamification/FriendGroupRules.cpp" line="-20"/>
        <source>up 1 place</source>
        <translation>sube 1 puesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>down 1 place</source>
        <translation>baja 1 puesto</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/ChallengeDetailModel.cpp" line="+72"/>
        <source>We watch the spending on your connected accounts for the length of the challenge. Only money going out counts. Transfers between your own accounts are ignored, so moving money to savings will not break it.</source>
        <translation>Vigilamos el gasto de tus cuentas conectadas durante todo el reto. Solo cuenta el dinero que sale. Las transferencias entre tus propias cuentas no cuentan, así que pasar dinero a tus ahorros no lo rompe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the app and check in once each day. Miss a day and the streak resets, so the run has to be unbroken to finish.</source>
        <translation>Abre la app y registra tu visita una vez al día. Si te saltas un día, la racha se reinicia, así que tiene que ser seguida para terminar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep your bank connections healthy for the length of the challenge. If a connection drops out you will get a notification, and reconnecting keeps it going.</source>
        <translation>Mantén tus conexiones bancarias activas durante todo el reto. Si una conexión se cae, recibirás una notificación, y al reconectarla el reto sigue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stay inside the budget you set for the period. It is measured against the same numbers your budget screen shows, so nothing here is hidden from you.</source>
        <translation>Mantente dentro del presupuesto que fijaste para el periodo. Se mide con las mismas cifras que muestra tu pantalla de presupuesto, así que aquí no se te oculta nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer the question of the day. One attempt, and a correct answer pays out straight away.</source>
        <translation>Responde la pregunta del día. Un solo intento, y una respuesta correcta se paga al instante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A one-off task in the app. Finish it and the reward lands immediately.</source>
        <translation>Una tarea única en la app. Complétala y la recompensa llega al momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finish what the challenge asks before it expires and the reward is yours.</source>
        <translation>Completa lo que pide el reto antes de que venza y la recompensa es tuya.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>coin</source>
        <translation>moneda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coins</source>
        <translation>monedas</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DonateScreen.cpp" line="+94"/>
        <source>Donate to %1</source>
        <translation>Donar a %1</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Donation failed. Check your coin balance.</source>
        <translation>La donación falló. Revisa tu saldo de monedas.</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>%1 contributed by Orvanta</source>
        <translation>%1 aportados por Orvanta</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Challenges/DailyReviewList.cpp" line="+1"/>
        <source>Change category for %1</source>
        <translation>Cambiar la categoría de %1</translation>
    </message>
    <message>
        <location filename="../src/Widgets/Host/PlacedWidgetStore.cpp" line="-65"/>
        <source>The placed widgets could not be read: %1 is not a file of its own. It was left as it is.</source>
        <translation>No se pudieron leer los widgets colocados: %1 no es un archivo propio. Se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>larger than %1 KB</source>
        <translation>más de %1 KB</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>more than %1 widgets</source>
        <translation>más de %1 widgets</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The placed widgets could not be read (%1), nor kept aside; the file is left as it is.</source>
        <translation>No se pudieron leer los widgets colocados (%1) ni guardar aparte; el archivo se deja como está.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the file that could not be read stays in their place</source>
        <translation>el archivo que no se pudo leer sigue en su lugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>their folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/SignIn/WebAppleSignInModel.cpp" line="+97"/>
        <source>No browser opened the sign-in page. Copy its address into a browser.</source>
        <translation>Ningún navegador abrió la página de inicio de sesión. Copia su dirección en un navegador.</translation>
    </message>
    <message>
        <location filename="../src/Views/Components/SparklinePlot.cpp" line="+80"/>
        <source>From %1 on %2 to %3 on %4</source>
        <translation>De %1 el %2 a %3 el %4</translation>
    </message>
    <message>
        <location filename="../src/Views/Components/DailySpendPlot.cpp" line="+74"/>
        <source>Most spent on day %1: %2</source>
        <translation>Mayor gasto el día %1: %2</translation>
    </message>
    <message>
        <location filename="../src/Views/Components/FileSaveHandover.cpp" line="+94"/>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file chooser answered, so nothing was saved. Saving needs the desktop portal (xdg-desktop-portal).</source>
        <translation>Ningún selector de archivos respondió, así que no se guardó nada. Para guardar hace falta el portal del escritorio (xdg-desktop-portal).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file chooser could not open. Please try again.</source>
        <translation>No se pudo abrir el selector de archivos. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The exported file could not be read. Export again, then save it.</source>
        <translation>No se pudo leer el archivo exportado. Vuelve a exportar y guárdalo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be saved there. Choose another folder and try again.</source>
        <translation>No se pudo guardar el archivo ahí. Elige otra carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../src/Models/TaxRefundEstimate.cpp" line="+27"/>
        <source>Based on %1 from the pays you entered · %2 marginal rate</source>
        <translation>Según %1 de los cobros que registraste · tasa marginal del %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Based on ~%1 estimated income · %2 marginal rate</source>
        <translation>Según unos ingresos estimados de ~%1 · tasa marginal del %2</translation>
    </message>
    <message>
        <location filename="../src/Models/UnknownStatusLabel.cpp" line="+7"/>
        <source>Unknown status</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Budgets/BudgetPeriodDetailModel.cpp" line="+11"/>
        <source>%1 used</source>
        <translation>%1 usado</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Rewards/RewardsScreen.cpp" line="+57"/>
        <source>%1 to %2</source>
        <comment>percent of the way to the next level</comment>
        <translation>%1 hacia %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Plan/OtherSpendingTransactionsScreen.cpp" line="-17"/>
        <source>%1 to %2</source>
        <comment>from one date to another</comment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <location filename="../src/ViewModels/Dashboard/ProgressStripModel.cpp" line="-22"/>
        <source>Next level: %1</source>
        <translation>Siguiente nivel: %1</translation>
    </message>
    <message>
        <location filename="../src/Models/AccountTypeWord.cpp" line="-12"/>
        <source>Transaction</source>
        <comment>account type</comment>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Term Deposit</source>
        <translation>Plazo fijo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Offset</source>
        <translation>Cuenta de compensación</translation>
    </message>
    <message>
        <location filename="../src/Models/PeriodKeys.cpp" line="+1"/>
        <source>Other period</source>
        <translation>Otro periodo</translation>
    </message>
    <message>
        <location filename="../src/Models/Transaction.cpp" line="+88"/>
        <location filename="../src/ViewModels/Budgets/BudgetTransactionRows.cpp" line="+22"/>
        <location filename="../src/ViewModels/Budgets/BudgetTransactionText.cpp" line="+50"/>
        <location filename="../src/ViewModels/Challenges/ChallengeTransactionsSheet.cpp" line="-42"/>
        <location filename="../src/ViewModels/Challenges/DailyReviewList.cpp" line="-13"/>
        <location filename="../src/ViewModels/Insights/CategoryTransactionsScreen.cpp" line="+38"/>
        <location filename="../src/ViewModels/Transactions/ChangeCategory.cpp" line="-45"/>
        <source>Transaction</source>
        <comment>a movement of money</comment>
        <translation>Movimiento</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ViewModels/Recurring/RecurringDetailFigure.cpp" line="-10"/>
        <source>%n times</source>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Widgets/DatedBill.cpp" line="-29"/>
        <source>Due in %n days</source>
        <translation>
            <numerusform>Vence en %n día</numerusform>
            <numerusform>Vence en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppSecureField</name>
    <message>
        <location filename="../src/Views/Components/AppSecureField.qml" line="+71"/>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>ArmLoadingView</name>
    <message>
        <location filename="../src/Views/Onboarding/ArmLoadingView.qml" line="+23"/>
        <source>Getting things ready</source>
        <translation>Preparando todo</translation>
    </message>
</context>
<context>
    <name>AssistantView</name>
    <message>
        <location filename="../src/Views/Insights/AssistantView.qml" line="+36"/>
        <source>Ask Orvanta</source>
        <translation>Pregunta a Orvanta</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Ask about your money</source>
        <translation>Pregunta sobre tu dinero</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Orvanta answers using your own accounts, spending, and goals. It shares general information, not financial advice.</source>
        <translation>Orvanta responde con tus propias cuentas, gastos y objetivos. Ofrece información general, no asesoramiento financiero.</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Orvanta is typing</source>
        <translation>Orvanta está escribiendo</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+9"/>
        <source>Ask Orvanta…</source>
        <translation>Pregunta a Orvanta…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../src/Views/Components/BackButton.qml" line="+28"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>BadgeDetailSheet</name>
    <message>
        <location filename="../src/Views/Rewards/BadgeDetailSheet.qml" line="+74"/>
        <source>Not yet earned</source>
        <translation>Aún no obtenida</translation>
    </message>
</context>
<context>
    <name>BankSettings</name>
    <message>
        <location filename="../src/Views/Settings/BankSettings.qml" line="+42"/>
        <source>Connected Banks</source>
        <translation>Bancos conectados</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No connected banks</source>
        <translation>No hay bancos conectados</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Add Bank Account…</source>
        <translation>Agregar cuenta bancaria…</translation>
    </message>
</context>
<context>
    <name>BankSyncingOverlay</name>
    <message>
        <location filename="../src/Views/Onboarding/BankSyncingOverlay.qml" line="+50"/>
        <source>Syncing your accounts</source>
        <translation>Sincronizando tus cuentas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This usually takes less than a minute.</source>
        <translation>Esto suele tardar menos de un minuto.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Your bank is connected.</source>
        <translation>Tu banco está conectado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;re connected.</source>
        <translation>Conexión establecida.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Some of your accounts or transactions may still be on their way. We&apos;ll keep syncing in the background and let you know when everything is in.</source>
        <translation>Es posible que algunas de tus cuentas o movimientos aún estén en camino. Seguiremos sincronizando en segundo plano y te avisaremos cuando todo esté listo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading your accounts…</source>
        <translation>Cargando tus cuentas…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <location filename="../src/Views/Components/Banner.qml" line="+84"/>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>BillRow</name>
    <message>
        <location filename="../src/Views/Insights/BillRow.qml" line="+27"/>
        <source>Opens the recurring expense</source>
        <translation>Abre el gasto recurrente</translation>
    </message>
</context>
<context>
    <name>BoostActivePill</name>
    <message>
        <location filename="../src/Views/Dashboard/BoostActivePill.qml" line="+34"/>
        <source>2× XP · %1</source>
        <translation>2× XP · %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2× XP Active</source>
        <translation>2× XP activo</translation>
    </message>
</context>
<context>
    <name>BreakdownLineHeader</name>
    <message>
        <location filename="../src/Views/Insights/BreakdownLineHeader.qml" line="+21"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>BrowserSheet</name>
    <message>
        <location filename="../src/Views/Onboarding/BrowserSheet.qml" line="+46"/>
        <source>Continue in the browser window.</source>
        <translation>Continúa en la ventana del navegador.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BudgetAlertsEditSheet</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetAlertsEditSheet.qml" line="+114"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BudgetAlertsRow</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetAlertsRow.qml" line="+20"/>
        <source>Opens the alert settings for this budget</source>
        <translation>Abre la configuración de alertas de este presupuesto</translation>
    </message>
</context>
<context>
    <name>BudgetAlertsSection</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetAlertsSection.qml" line="+25"/>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Get a notification when your spending reaches these points. 100% means you are over budget.</source>
        <translation type="vanished">Recibe un aviso cuando tu gasto llegue a estos puntos. 100 % significa que te has pasado del presupuesto.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No percentage alerts.</source>
        <translation>Sin alertas de porcentaje.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Removes this alert</source>
        <translation>Elimina esta alerta</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Percent of limit</source>
        <translation>Porcentaje del límite</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+19"/>
        <source>Pace alert</source>
        <translation>Alerta de ritmo</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Tells you early if you are spending faster than the period allows.</source>
        <translation>Te avisa a tiempo si gastas más rápido de lo que permite el periodo.</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Get a notification when your spending reaches these points. %1 means you are over budget.</source>
        <translation>Recibe un aviso cuando tu gasto llegue a estos puntos. %1 significa que te pasaste del presupuesto.</translation>
    </message>
</context>
<context>
    <name>BudgetBanner</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetBanner.qml" line="+102"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BudgetFormSheet</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetFormSheet.qml" line="+49"/>
        <source>Replan Budget</source>
        <translation>Replanificar presupuesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Budget</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+10"/>
        <location line="+51"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Replanning creates a new budget. Your current period history is preserved.</source>
        <translation>Replanificar crea un presupuesto nuevo. Se conserva el historial del periodo actual.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You can also change alerts from the budget page, without replanning.</source>
        <translation>También puedes cambiar las alertas desde la página del presupuesto, sin replanificar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace Budget</source>
        <translation>Reemplazar presupuesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Budget</source>
        <translation>Agregar presupuesto</translation>
    </message>
</context>
<context>
    <name>BudgetHistoryView</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetHistoryView.qml" line="+73"/>
        <source>Delete %1 budget?</source>
        <translation>¿Eliminar el presupuesto de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This budget and its tracking will be deactivated. History is preserved.</source>
        <translation>Este presupuesto y su seguimiento se desactivarán. El historial se conserva.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <location line="+8"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+8"/>
        <source>Replan Budget</source>
        <translation>Replanificar presupuesto</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>This Period</source>
        <translation>Este periodo</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>remaining</source>
        <translation>restante</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No history yet for this budget.</source>
        <translation>Aún no hay historial de este presupuesto.</translation>
    </message>
</context>
<context>
    <name>BudgetProgressRow</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetProgressRow.qml" line="+25"/>
        <location line="+126"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
</context>
<context>
    <name>BudgetSetupRow</name>
    <message>
        <location filename="../src/Views/Onboarding/BudgetSetupRow.qml" line="+104"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Amount for %1</source>
        <translation>Monto para %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Usually about %1 a month</source>
        <translation>Normalmente unos %1 al mes</translation>
    </message>
</context>
<context>
    <name>BudgetSetupView</name>
    <message>
        <location filename="../src/Views/Onboarding/BudgetSetupView.qml" line="+45"/>
        <source>Set Your Budgets</source>
        <translation>Define tus presupuestos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Based on your spending history.
Adjust to fit your goals.</source>
        <translation>Según tu historial de gastos.
Ajústalos a tus objetivos.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>No spending data yet</source>
        <translation>Aún no hay datos de gastos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Give us a few days of transactions
and we&apos;ll suggest budgets for you.</source>
        <translation>Danos unos días de movimientos
y te sugeriremos presupuestos.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Earn XP each time you stay within a budget.</source>
        <translation>Gana XP cada vez que te mantengas dentro de un presupuesto.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set All Budgets</source>
        <translation>Crear todos los presupuestos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
</context>
<context>
    <name>BudgetSuggestionRow</name>
    <message>
        <location filename="../src/Views/Plan/BudgetSuggestionRow.qml" line="+23"/>
        <location line="+43"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
</context>
<context>
    <name>BudgetSuggestionTile</name>
    <message>
        <location filename="../src/Views/Plan/BudgetSuggestionTile.qml" line="+26"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
</context>
<context>
    <name>BudgetTransactionLink</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetTransactionLink.qml" line="+11"/>
        <source>Opens this transaction</source>
        <translation>Abre este movimiento</translation>
    </message>
</context>
<context>
    <name>BudgetWinBanner</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetWinBanner.qml" line="+12"/>
        <source>%1 – Under Budget!</source>
        <translation>%1: ¡bajo el presupuesto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You stayed under budget this period.</source>
        <translation>Te mantuviste dentro del presupuesto este periodo.</translation>
    </message>
</context>
<context>
    <name>BudgetXPBanner</name>
    <message>
        <location filename="../src/Views/Budgets/BudgetXPBanner.qml" line="+11"/>
        <source>+%1 XP earned!</source>
        <translation>¡+%1 XP ganados!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Budget saved – keep it up.</source>
        <translation>Presupuesto cumplido: sigue así.</translation>
    </message>
</context>
<context>
    <name>BulkLinkSheet</name>
    <message>
        <source>Add to Shared Budget</source>
        <translation type="vanished">Agregar a un presupuesto compartido</translation>
    </message>
    <message>
        <location filename="../src/Views/SharedBudgets/BulkLinkSheet.qml" line="+39"/>
        <source>Add to shared budget</source>
        <translation>Agregar a un presupuesto compartido</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Adds the money you spent that the current filters show to a shared budget. Only transactions in the budget&apos;s category are added. You will see how many first.</source>
        <translation>Agrega a un presupuesto compartido el dinero que gastaste y que muestran los filtros actuales. Solo se agregan los movimientos de la categoría del presupuesto. Primero verás cuántos.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>You have no shared budget you can add to right now.</source>
        <translation>Ahora mismo no tienes ningún presupuesto compartido al que puedas agregar.</translation>
    </message>
</context>
<context>
    <name>BulkTagSheet</name>
    <message>
        <location filename="../src/Views/Tags/BulkTagSheet.qml" line="+37"/>
        <source>Tag these</source>
        <translation>Etiquetar estos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tags every transaction the current filters show. You will see how many first.</source>
        <translation>Etiqueta todos los movimientos que muestran los filtros actuales. Primero verás cuántos son.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>New tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New tag name</source>
        <translation>Nombre de la nueva etiqueta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Tag Transactions</source>
        <translation type="vanished">Etiquetar movimientos</translation>
    </message>
</context>
<context>
    <name>BusySpinner</name>
    <message>
        <location filename="../src/Views/Components/BusySpinner.qml" line="+19"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>CDRDisclosureConsentView</name>
    <message>
        <location filename="../src/Views/Onboarding/CDRDisclosureConsentView.qml" line="+27"/>
        <source>Email Summaries</source>
        <translation>Resúmenes por correo</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <location filename="../src/Views/Recurring/CalendarDay.qml" line="+60"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Pay day</source>
        <translation>Día de cobro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirmed charge</source>
        <translation>Cargo confirmado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charge to confirm</source>
        <translation>Cargo por confirmar</translation>
    </message>
</context>
<context>
    <name>CashPositionCard</name>
    <message>
        <location filename="../src/Views/Insights/CashPositionCard.qml" line="+13"/>
        <source>Cash Position</source>
        <translation>Posición de caja</translation>
    </message>
</context>
<context>
    <name>CashPositionContent</name>
    <message>
        <location filename="../src/Views/Insights/CashPositionContent.qml" line="+18"/>
        <location line="+10"/>
        <source>Balance Now</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Balance unavailable</source>
        <translation>Saldo no disponible</translation>
    </message>
</context>
<context>
    <name>ChallengeCard</name>
    <message>
        <location filename="../src/Views/Challenges/ChallengeCard.qml" line="+56"/>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
    <message numerus="yes">
        <location line="-21"/>
        <location line="+37"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message numerus="yes">
        <location line="-48"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeDetailView</name>
    <message>
        <location filename="../src/Views/Challenges/ChallengeDetailView.qml" line="+48"/>
        <source>Challenge</source>
        <translation>Reto</translation>
    </message>
    <message numerus="yes">
        <location line="+71"/>
        <source>%n days to finish</source>
        <translation>
            <numerusform>%n día para terminar</numerusform>
            <numerusform>%n días para terminar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>What you get</source>
        <translation>Lo que obtienes</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>How it works</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start this challenge</source>
        <translation>Iniciar este reto</translation>
    </message>
</context>
<context>
    <name>ChallengeStartedBanner</name>
    <message>
        <source>Challenge Started</source>
        <translation type="vanished">Reto iniciado</translation>
    </message>
    <message>
        <location filename="../src/Views/Challenges/ChallengeStartedBanner.qml" line="+40"/>
        <location line="+46"/>
        <source>Challenge started!</source>
        <translation>¡Reto iniciado!</translation>
    </message>
</context>
<context>
    <name>ChallengesView</name>
    <message>
        <location filename="../src/Views/Challenges/ChallengesView.qml" line="+96"/>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Today&apos;s Missions</source>
        <translation>Misiones de hoy</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Active</source>
        <extracomment>The tab of the challenges under way (plural, of the challenges).</extracomment>
        <translation>Activos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No new challenges available.</source>
        <translation>No hay retos nuevos disponibles.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No active challenges</source>
        <translation>No hay retos activos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pick a challenge from the Available tab.</source>
        <translation>Elige un reto en la pestaña Disponibles.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation type="vanished">%1 d</translation>
    </message>
    <message>
        <source>+%1 coins</source>
        <translation type="vanished">+%1 monedas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="vanished">Empezar</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation type="vanished">+%1 XP</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation type="vanished">+%1</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>%1 progress</source>
        <translation>Progreso de %1</translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChangeCategorySheet</name>
    <message>
        <source>Change Category</source>
        <translation type="vanished">Cambiar categoría</translation>
    </message>
    <message>
        <location filename="../src/Views/Onboarding/ChangeCategorySheet.qml" line="+41"/>
        <source>Change category</source>
        <translation>Cambiar la categoría</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+18"/>
        <source>Use my bank&apos;s category</source>
        <translation>Usar la categoría de mi banco</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ChangePasswordView</name>
    <message>
        <location filename="../src/Views/Settings/ChangePasswordView.qml" line="+39"/>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Update Password</source>
        <translation>Actualizar contraseña</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter current password</source>
        <translation>Ingresa la contraseña actual</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 characters</source>
        <translation>Al menos %1 caracteres</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat new password</source>
        <translation>Repite la nueva contraseña</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Password Updated</source>
        <translation>Contraseña actualizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your password has been changed successfully.</source>
        <translation>Tu contraseña se ha cambiado correctamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CompactTransactionRow</name>
    <message>
        <location filename="../src/Views/Transactions/CompactTransactionRow.qml" line="+38"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>ConfettiOverlay</name>
    <message>
        <location filename="../src/Views/Components/ConfettiOverlay.qml" line="+225"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tap anywhere to continue</source>
        <translation>Haz clic en cualquier lugar para continuar</translation>
    </message>
</context>
<context>
    <name>ConfidenceMeter</name>
    <message>
        <location filename="../src/Views/Insights/ConfidenceMeter.qml" line="+18"/>
        <location line="+4"/>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
</context>
<context>
    <name>ConfirmButton</name>
    <message>
        <location filename="../src/Views/Recurring/ConfirmButton.qml" line="+18"/>
        <source>Confirm %1</source>
        <translation>Confirmar %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ConnectBankView</name>
    <message>
        <location filename="../src/Views/Onboarding/ConnectBankView.qml" line="+96"/>
        <source>See your money
first.</source>
        <translation>Mira tu dinero
primero.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect your
bank.</source>
        <translation>Conecta tu
banco.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Connect a bank now and your accounts and spending are ready when you start. You can skip this.</source>
        <translation>Conecta un banco ahora y tus cuentas y gastos estarán listos cuando empieces. Puedes omitir este paso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link your accounts so Orvanta can build your financial picture.</source>
        <translation>Vincula tus cuentas para que Orvanta pueda armar tu panorama financiero.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>256-bit encrypted · Your credentials never touch our servers</source>
        <translation>Cifrado de 256 bits · Tus credenciales nunca pasan por nuestros servidores</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Connecting a bank is not available right now. Please try again later.</source>
        <translation>Ahora mismo no se puede conectar un banco. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect Bank</source>
        <translation>Conectar banco</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Where is your bank?</source>
        <translation>¿Dónde está tu banco?</translation>
    </message>
</context>
<context>
    <name>ConnectionDetailView</name>
    <message>
        <location filename="../src/Views/Settings/ConnectionDetailView.qml" line="+121"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Last Synced</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect Bank</source>
        <translation>Desconectar banco</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your accounts and transactions from this bank will be removed from Orvanta.</source>
        <translation>Tus cuentas y movimientos de este banco se eliminarán de Orvanta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConsentDisclosureSheet</name>
    <message>
        <source>Share with others</source>
        <translation type="vanished">Compartir con otros</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="vanished">Ahora no</translation>
    </message>
</context>
<context>
    <name>CreateFriendGroupSheet</name>
    <message>
        <location filename="../src/Views/Social/CreateFriendGroupSheet.qml" line="+35"/>
        <location line="+22"/>
        <source>What is this group called?</source>
        <translation>¿Cómo se llama este grupo?</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Everyone you invite sees this name.</source>
        <translation>Todos los que invites verán este nombre.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Uni crew</source>
        <translation>Gente de la uni</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create group</source>
        <translation>Crear grupo</translation>
    </message>
</context>
<context>
    <name>CurrencyNotChangedAlert</name>
    <message>
        <location filename="../src/Views/Settings/CurrencyNotChangedAlert.qml" line="+15"/>
        <source>Currency not changed</source>
        <translation>No se cambió la divisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CurrentQuestCard</name>
    <message>
        <source>Current Quest</source>
        <translation type="vanished">Misión actual</translation>
    </message>
    <message>
        <location filename="../src/Views/Dashboard/CurrentQuestCard.qml" line="+24"/>
        <location line="+12"/>
        <source>Current Goal</source>
        <translation>Objetivo actual</translation>
    </message>
</context>
<context>
    <name>DailyChallengeSheet</name>
    <message>
        <source>Daily Challenge</source>
        <translation type="vanished">Reto diario</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/Views/Challenges/DailyChallengeSheet.qml" line="+92"/>
        <source>Claim %n coins</source>
        <translation>
            <numerusform>Reclamar %n moneda</numerusform>
            <numerusform>Reclamar %n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>This one completes on its own as you use the app.</source>
        <translation>Este se completa solo mientras usas la app.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+91"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Your top spending categories</source>
        <translation>Tus categorías con más gasto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No recent spending data</source>
        <translation>No hay datos de gasto recientes</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Was this worth it?</source>
        <translation>¿Valió la pena?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Worth It 👍</source>
        <translation>Valió la pena 👍</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Regret 👎</source>
        <translation>Me arrepiento 👎</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No recent purchases found.</source>
        <translation>No se encontraron compras recientes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Done anyway</source>
        <translation>Terminar igualmente</translation>
    </message>
    <message>
        <source>Review yesterday&apos;s purchases</source>
        <translation type="vanished">Revisar las compras de ayer</translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyPromptContent</name>
    <message>
        <location filename="../src/Views/Dashboard/DailyPromptContent.qml" line="+29"/>
        <source>Your daily challenges are ready</source>
        <translation>Tus retos diarios están listos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Let&apos;s go</source>
        <translation>¡Vamos!</translation>
    </message>
</context>
<context>
    <name>DailyReviewContent</name>
    <message>
        <location filename="../src/Views/Challenges/DailyReviewContent.qml" line="+57"/>
        <source>Check yesterday&apos;s purchases, and change a category that is wrong</source>
        <translation>Revisa las compras de ayer y cambia la categoría que esté mal</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing to review from yesterday</source>
        <translation>No hay nada que revisar de ayer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done reviewing</source>
        <translation>Revisión terminada</translation>
    </message>
</context>
<context>
    <name>DailyTriviaContent</name>
    <message>
        <location filename="../src/Views/Challenges/DailyTriviaContent.qml" line="+52"/>
        <source>No trivia available today.</source>
        <translation>Hoy no hay trivia disponible.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Awesome!</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+183"/>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+182"/>
        <source>Not quite. Try again tomorrow</source>
        <translation>Casi. Vuelve a intentarlo mañana</translation>
    </message>
    <message numerus="yes">
        <location line="-180"/>
        <location line="+190"/>
        <source>+%n coins earned</source>
        <translation>
            <numerusform>+%n moneda ganada</numerusform>
            <numerusform>+%n monedas ganadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardChallengeCard</name>
    <message>
        <location filename="../src/Views/Dashboard/DashboardChallengeCard.qml" line="+30"/>
        <source>Completed</source>
        <extracomment>Said of the daily challenge, once it is done.</extracomment>
        <translation>Completado</translation>
    </message>
    <message numerus="yes">
        <location line="-2"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <location filename="../src/Views/Dashboard/DashboardView.qml" line="+343"/>
        <source>Loading your name</source>
        <translation>Cargando tu nombre</translation>
    </message>
    <message>
        <location line="-257"/>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location line="+439"/>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No accounts yet</source>
        <translation>Aún no hay cuentas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+156"/>
        <source>Connect a bank</source>
        <translation>Conectar un banco</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Recurring Expenses</source>
        <translation>Gastos recurrentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Recent Transactions</source>
        <translation>Movimientos recientes</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No transactions yet</source>
        <translation>Aún no hay movimientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transactions appear once a bank is connected</source>
        <translation>Los movimientos aparecen cuando conectas un banco</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/Views/Components/DatePicker.qml" line="+136"/>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>DetectedChip</name>
    <message>
        <location filename="../src/Views/Plan/DetectedChip.qml" line="+16"/>
        <source>Detected, not confirmed</source>
        <translation>Detectado, sin confirmar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <location filename="../src/Views/Components/DismissButton.qml" line="+12"/>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>DisplayCurrencyView</name>
    <message>
        <location filename="../src/Views/Settings/DisplayCurrencyView.qml" line="+37"/>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Show my totals in</source>
        <translation>Mostrar mis totales en</translation>
    </message>
</context>
<context>
    <name>DonateView</name>
    <message>
        <location filename="../src/Views/Challenges/DonateView.qml" line="+52"/>
        <location line="+209"/>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Total donated</source>
        <translation>Total donado</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Orvanta makes these dollar contributions on your behalf. Nothing is taken from your bank account. Your coins simply choose where our donations go.</source>
        <translation>Orvanta hace estas contribuciones en dólares en tu nombre. No se toma nada de tu cuenta bancaria. Tus monedas solo eligen adónde van nuestras donaciones.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a cause</source>
        <translation>Elige una causa</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Coins to donate</source>
        <translation>Monedas para donar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>You can donate the %1-coin minimum.</source>
        <translation>Puedes donar el mínimo de %1 monedas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>= %1 donated</source>
        <translation>= %1 donados</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Balance: %n coins</source>
        <translation>
            <numerusform>Saldo: %n moneda</numerusform>
            <numerusform>Saldo: %n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>You need at least %1 coins to donate. Earn more by keeping up your streak and completing challenges.</source>
        <translation>Necesitas al menos %1 monedas para donar. Gana más manteniendo tu racha y completando retos.</translation>
    </message>
</context>
<context>
    <name>EditNameView</name>
    <message>
        <location filename="../src/Views/Settings/EditNameView.qml" line="+43"/>
        <source>Edit Name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
</context>
<context>
    <name>ExpandableHeader</name>
    <message>
        <location filename="../src/Views/Insights/ExpandableHeader.qml" line="+22"/>
        <source>Hides the details</source>
        <translation>Oculta los detalles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the details</source>
        <translation>Muestra los detalles</translation>
    </message>
</context>
<context>
    <name>FeedbackFormView</name>
    <message>
        <location filename="../src/Views/Help/FeedbackFormView.qml" line="+22"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>What could be better?</source>
        <translation>¿Qué podríamos mejorar?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This goes to the Orvanta team only. It is never posted anywhere.</source>
        <translation>Esto solo lo recibe el equipo de Orvanta. Nunca se publica en ningún sitio.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tell us what happened</source>
        <translation>Cuéntanos qué pasó</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your feedback</source>
        <translation>Tus comentarios</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 characters over the limit</source>
        <translation>%1 caracteres por encima del límite</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Thank you</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We read every message, and yours will help us make Orvanta better.</source>
        <translation>Leemos todos los mensajes, y el tuyo nos ayudará a mejorar Orvanta.</translation>
    </message>
</context>
<context>
    <name>FilledButton</name>
    <message>
        <location filename="../src/Views/Components/FilledButton.qml" line="+34"/>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>FinancialHealthCard</name>
    <message>
        <location filename="../src/Views/Insights/FinancialHealthCard.qml" line="+13"/>
        <source>Financial Health</source>
        <translation>Salud financiera</translation>
    </message>
</context>
<context>
    <name>FinancialHealthContent</name>
    <message>
        <location filename="../src/Views/Insights/FinancialHealthContent.qml" line="+20"/>
        <source>Health score appears after your
first bank sync.</source>
        <translation>La puntuación de salud aparece tras tu
primera sincronización bancaria.</translation>
    </message>
</context>
<context>
    <name>ForecastUnavailableCard</name>
    <message>
        <location filename="../src/Views/Insights/ForecastUnavailableCard.qml" line="+9"/>
        <source>Cash Flow Forecast</source>
        <translation>Previsión de flujo de caja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cash flow forecast will appear
after a few weeks of transaction data.</source>
        <translation>La previsión de flujo de caja aparecerá
tras unas semanas de datos de movimientos.</translation>
    </message>
</context>
<context>
    <name>FriendGroupBoardRow</name>
    <message>
        <location filename="../src/Views/Social/FriendGroupBoardRow.qml" line="+69"/>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
</context>
<context>
    <name>FriendGroupConsentSheet</name>
    <message>
        <location filename="../src/Views/Social/FriendGroupConsentSheet.qml" line="+12"/>
        <source>Turn on friend groups</source>
        <translation>Activar los grupos de amigos</translation>
    </message>
</context>
<context>
    <name>FriendGroupsSection</name>
    <message>
        <location filename="../src/Views/Social/FriendGroupsSection.qml" line="+53"/>
        <source>Compete with friends</source>
        <translation>Compite con tus amigos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a private board with the people you know. We will ask what you are happy to share first.</source>
        <translation>Crea una clasificación privada con la gente que conoces. Antes te preguntaremos qué quieres compartir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No groups yet</source>
        <translation>Aún no tienes grupos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start one and share the link, or enter a code somebody sent you.</source>
        <translation>Crea uno y comparte el enlace, o ingresa un código que te hayan enviado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start a group</source>
        <translation>Crear un grupo</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+205"/>
        <source>Enter a code</source>
        <translation>Ingresar un código</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>%1 of %2 people</source>
        <translation>%1 de %2 personas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Moves since yesterday</source>
        <translation>Cambios desde ayer</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+94"/>
        <source>Remove</source>
        <comment>take out, not delete</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Invite a friend</source>
        <translation>Invitar a un amigo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start another</source>
        <translation>Crear otro</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Leave %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will come off their board straight away.</source>
        <translation>Saldrás de su clasificación de inmediato.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+24"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Remove %1?</source>
        <comment>take out, not delete</comment>
        <translation>¿Quitar a %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They come off this board straight away.</source>
        <translation>Saldrá de esta clasificación de inmediato.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <location filename="../src/Views/Settings/GeneralSettings.qml" line="+60"/>
        <location line="+8"/>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+9"/>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>Show amounts in widgets</source>
        <translation>Mostrar montos en los widgets</translation>
    </message>
</context>
<context>
    <name>GoalDetailView</name>
    <message>
        <location filename="../src/Views/Goals/GoalDetailView.qml" line="+44"/>
        <source>Delete this goal?</source>
        <translation>¿Eliminar este objetivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes the goal and its progress. You can&apos;t undo this.</source>
        <translation>Se eliminarán el objetivo y su progreso. No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+42"/>
        <location line="+40"/>
        <source>Delete Goal</source>
        <translation>Eliminar objetivo</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+44"/>
        <source>Edit Goal</source>
        <translation>Editar objetivo</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Edit goal</source>
        <translation>Editar objetivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete goal</source>
        <translation>Eliminar objetivo</translation>
    </message>
</context>
<context>
    <name>GoalFormSheet</name>
    <message>
        <location filename="../src/Views/Goals/GoalFormSheet.qml" line="+54"/>
        <source>Edit Goal</source>
        <translation>Editar objetivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Goal</source>
        <translation>Nuevo objetivo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Goal</source>
        <translation>Agregar objetivo</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+4"/>
        <source>Goal Name</source>
        <translation>Nombre del objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>e.g. Holiday Fund</source>
        <translation>p. ej., Fondo para vacaciones</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Target Amount</source>
        <translation>Monto objetivo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Linked Account</source>
        <translation>Cuenta vinculada</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+18"/>
        <source>Deadline</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set a deadline</source>
        <translation>Fijar una fecha límite</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suggest a date from what I can spare</source>
        <translation>Sugerir una fecha según lo que puedo ahorrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a target amount to see a plan.</source>
        <translation>Ingresa un monto objetivo para ver un plan.</translation>
    </message>
</context>
<context>
    <name>GoalPlanCard</name>
    <message>
        <location filename="../src/Views/Goals/GoalPlanCard.qml" line="+25"/>
        <location line="+21"/>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Link account</source>
        <translation>Vincular cuenta</translation>
    </message>
</context>
<context>
    <name>GoalRow</name>
    <message>
        <location filename="../src/Views/Plan/GoalRow.qml" line="+141"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
</context>
<context>
    <name>GoalSuggestionRow</name>
    <message>
        <location filename="../src/Views/Goals/GoalSuggestionRow.qml" line="+37"/>
        <source>suggested</source>
        <translation>sugerido</translation>
    </message>
</context>
<context>
    <name>GoalSuggestionTile</name>
    <message>
        <location filename="../src/Views/Plan/GoalSuggestionTile.qml" line="+25"/>
        <source>%1 suggested</source>
        <translation>%1 sugeridos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>GoalSuggestionsSheet</name>
    <message>
        <source>Goal Suggestions</source>
        <translation type="vanished">Sugerencias de objetivos</translation>
    </message>
    <message>
        <location filename="../src/Views/Goals/GoalSuggestionsSheet.qml" line="+40"/>
        <location line="+2"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start your savings journey</source>
        <translation>Empieza a ahorrar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pick a goal to start. You can customise the target and link an account.</source>
        <translation>Elige un objetivo para empezar. Puedes ajustar el monto y vincular una cuenta.</translation>
    </message>
</context>
<context>
    <name>GoalTransactionsSection</name>
    <message>
        <location filename="../src/Views/Goals/GoalTransactionsSection.qml" line="+32"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Money in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Opens this transaction</source>
        <translation>Abre este movimiento</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>HandoffCodeEntry</name>
    <message>
        <location filename="../src/Views/SignIn/HandoffCodeEntry.qml" line="+59"/>
        <source>Got a code from your assistant?</source>
        <translation>¿Tienes un código de tu asistente?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Code saved. We will use it when you sign in.</source>
        <translation>Código guardado. Lo usaremos cuando inicies sesión.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your code</source>
        <translation>Tu código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code from your assistant</source>
        <translation>Código de tu asistente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That code does not look right. It has %1 letters and numbers.</source>
        <translation>Ese código no parece correcto. Tiene %1 letras y números.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save code</source>
        <translation>Guardar código</translation>
    </message>
</context>
<context>
    <name>HandoffNoticeHost</name>
    <message>
        <location filename="../src/Views/App/HandoffNoticeHost.qml" line="+46"/>
        <source>Open Recurring</source>
        <translation>Abrir Recurrentes</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <location filename="../src/Views/Help/HelpPresenter.qml" line="+83"/>
        <source>Idea Board</source>
        <translation>Tablero de ideas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HelpSettingsSection</name>
    <message>
        <location filename="../src/Views/Help/HelpSettingsSection.qml" line="+11"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HomeActiveChallengeCard</name>
    <message numerus="yes">
        <location filename="../src/Views/Dashboard/HomeActiveChallengeCard.qml" line="+116"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeCelebrations</name>
    <message>
        <location filename="../src/Views/Dashboard/HomeCelebrations.qml" line="+47"/>
        <source>Checked in!</source>
        <translation>¡Visita registrada!</translation>
    </message>
</context>
<context>
    <name>IncomeCard</name>
    <message>
        <location filename="../src/Views/Insights/IncomeCard.qml" line="+13"/>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
</context>
<context>
    <name>InsightsIncomeContent</name>
    <message>
        <location filename="../src/Views/Insights/InsightsIncomeContent.qml" line="+19"/>
        <source>Connect your bank and sync transactions
to see income insights.</source>
        <translation>Conecta tu banco y sincroniza los movimientos
para ver el análisis de tus ingresos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Est. Total Net Pay</source>
        <translation>Sueldo neto total est.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Next Pay</source>
        <translation>Próximo cobro</translation>
    </message>
</context>
<context>
    <name>InsightsView</name>
    <message>
        <location filename="../src/Views/Insights/InsightsView.qml" line="+331"/>
        <source>Recurring Expenses</source>
        <translation>Gastos recurrentes</translation>
    </message>
    <message>
        <location line="-210"/>
        <location line="+10"/>
        <source>Ask Orvanta</source>
        <translation>Pregunta a Orvanta</translation>
    </message>
    <message>
        <source>Financial Health</source>
        <translation type="vanished">Salud financiera</translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="vanished">Ingresos</translation>
    </message>
    <message>
        <source>Cash Flow Forecast</source>
        <translation type="vanished">Previsión de flujo de caja</translation>
    </message>
    <message>
        <source>Cash flow forecast will appear
after a few weeks of transaction data.</source>
        <translation type="vanished">La previsión de flujo de caja aparecerá
tras unas semanas de datos de movimientos.</translation>
    </message>
    <message>
        <source>Cash Position</source>
        <translation type="vanished">Posición de caja</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>See what&apos;s coming in and going out over the next 30 days, plus cash-flow alerts.</source>
        <translation>Mira lo que entra y sale en los próximos 30 días, además de alertas de flujo de caja.</translation>
    </message>
    <message>
        <source>Next 30 Days</source>
        <translation type="vanished">Próximos 30 días</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="vanished">Alertas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unlock detailed spending breakdowns and tappable category trends.</source>
        <translation>Desbloquea desgloses detallados del gasto y tendencias por categoría que puedes abrir.</translation>
    </message>
    <message>
        <source>Spending Breakdown</source>
        <translation type="vanished">Desglose del gasto</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Subscriptions, bills &amp; scheduled charges</source>
        <translation>Suscripciones, facturas y cargos programados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tax time</source>
        <translation>Temporada de impuestos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot possible deductions &amp; estimate your refund boost</source>
        <translation>Detecta posibles deducciones y estima cuánto sube tu devolución</translation>
    </message>
</context>
<context>
    <name>IntroView</name>
    <message>
        <location filename="../src/Views/Onboarding/IntroView.qml" line="+22"/>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>InviteShareSheet</name>
    <message>
        <location filename="../src/Views/SharedBudgets/InviteShareSheet.qml" line="+70"/>
        <source>Copies the code</source>
        <translation>Copia el código</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Code copied</source>
        <translation>Código copiado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>No mail application opened the invite. Copy it to share it another way.</source>
        <translation>Ninguna aplicación de correo abrió la invitación. Cópiala para compartirla de otra forma.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invite copied</source>
        <translation>Invitación copiada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy invite</source>
        <translation>Copiar invitación</translation>
    </message>
</context>
<context>
    <name>JoinChallengeSection</name>
    <message>
        <location filename="../src/Views/Dashboard/JoinChallengeSection.qml" line="+26"/>
        <source>Join a Challenge</source>
        <translation>Únete a un reto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>JoinFriendGroupSheet</name>
    <message>
        <location filename="../src/Views/Social/JoinFriendGroupSheet.qml" line="+36"/>
        <location line="+22"/>
        <source>Enter the code</source>
        <translation>Ingresa el código</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Eight characters, from the link or message a friend sent you.</source>
        <translation>Ocho caracteres, del enlace o el mensaje que te envió un amigo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ABC12345</source>
        <translation>ABC12345</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 of %2 people</source>
        <translation>%1 de %2 personas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Join group</source>
        <translation>Unirse al grupo</translation>
    </message>
</context>
<context>
    <name>JoinableChallengeCard</name>
    <message>
        <location filename="../src/Views/Dashboard/JoinableChallengeCard.qml" line="+99"/>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>%1d challenge</source>
        <translation>Reto de %1 d</translation>
    </message>
    <message numerus="yes">
        <location line="-30"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
</context>
<context>
    <name>LandingView</name>
    <message>
        <location filename="../src/Views/SignIn/LandingView.qml" line="+190"/>
        <source>Build wealth,
one day at a time.</source>
        <translation>Construye tu patrimonio,
un día a la vez.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>$0</source>
        <extracomment>A claim&apos;s large value over &quot;Fees&quot;: no fees at all, not an amount.</extracomment>
        <translation>Sin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fees</source>
        <extracomment>A claim&apos;s small label under &quot;$0&quot; (together: no fees).</extracomment>
        <translation>comisiones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <extracomment>A claim&apos;s large value over &quot;Banking&quot; (together: open banking).</extracomment>
        <translation>Banca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Banking</source>
        <extracomment>A claim&apos;s small label under &quot;Open&quot; (together: open banking).</extracomment>
        <translation>abierta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read-only</source>
        <extracomment>A claim&apos;s large value over &quot;Access&quot; (together: read-only access).</extracomment>
        <translation>Acceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access</source>
        <extracomment>A claim&apos;s small label under &quot;Read-only&quot; (together: read-only access).</extracomment>
        <translation>de solo lectura</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I already have an account</source>
        <translation>Ya tengo una cuenta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
</context>
<context>
    <name>LanguageListView</name>
    <message>
        <location filename="../src/Views/Settings/LanguageListView.qml" line="+28"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <location filename="../src/Views/Components/LanguagePicker.qml" line="+24"/>
        <location line="+16"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message>
        <location filename="../src/Views/Rewards/LeaderboardRow.qml" line="+20"/>
        <source>Rank %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
</context>
<context>
    <name>LeaderboardView</name>
    <message>
        <location filename="../src/Views/Rewards/LeaderboardView.qml" line="+88"/>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Join a Group</source>
        <translation type="vanished">Unirse a un grupo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Share this with a friend</source>
        <translation>Compártelo con un amigo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapping the link opens the group. The code works on its own too, if they would rather type it.</source>
        <translation>El enlace abre el grupo. El código también funciona por sí solo, si prefieren escribirlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join my Orvanta group</source>
        <translation>Únete a mi grupo de Orvanta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join my friend group on Orvanta.</source>
        <translation>Únete a mi grupo de amigos en Orvanta.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Board</source>
        <translation>Clasificación</translation>
    </message>
</context>
<context>
    <name>LevelUpOverlay</name>
    <message>
        <location filename="../src/Views/Rewards/LevelUpOverlay.qml" line="+94"/>
        <source>LEVEL UP</source>
        <translation>SUBISTE DE NIVEL</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Level %1 reached</source>
        <translation>Nivel %1 alcanzado</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>+%n coins bonus</source>
        <translation>
            <numerusform>+%n moneda de bonificación</numerusform>
            <numerusform>+%n monedas de bonificación</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Badge unlocked</source>
        <translation>Insignia desbloqueada</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Level Up</source>
        <translation type="vanished">Subiste de nivel</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Level up</source>
        <translation>Subiste de nivel</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <location filename="../src/Views/Components/LoadFailure.qml" line="+46"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>LockView</name>
    <message>
        <location filename="../src/Views/App/LockView.qml" line="+34"/>
        <source>Orvanta is locked</source>
        <translation>Orvanta está bloqueada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unlock with %1</source>
        <translation>Desbloquear con %1</translation>
    </message>
</context>
<context>
    <name>LoginCodeView</name>
    <message>
        <location filename="../src/Views/SignIn/LoginCodeView.qml" line="+81"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>One more
step.</source>
        <translation>Un paso
más.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your password alone is not enough to open your account. Enter the code to finish signing in.</source>
        <translation>Tu contraseña sola no basta para abrir tu cuenta. Ingresa el código para terminar de iniciar sesión.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+26"/>
        <source>Remember this computer</source>
        <translation>Recordar esta computadora</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Skip the code on this device for the next 30 days.</source>
        <translation>No pedir el código en este dispositivo durante los próximos 30 días.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Didn&apos;t receive it?</source>
        <translation>¿No te llegó?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resend in %1s</source>
        <translation>Reenviar en %1 s</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send a new code</source>
        <translation>Enviar un código nuevo</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>We sent a %1-digit code to %2</source>
        <translation>Enviamos un código de %1 dígitos a %2</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/Views/SignIn/LoginView.qml" line="+61"/>
        <source>Welcome back.</source>
        <translation>Te damos la bienvenida de nuevo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to continue your journey.</source>
        <translation>Inicia sesión para seguir tu camino.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Forgot password?</source>
        <translation>¿Olvidaste tu contraseña?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes una cuenta?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign up</source>
        <translation>Regístrate</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../src/Views/App/MainMenuBar.qml" line="+53"/>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Budget</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
</context>
<context>
    <name>MainTabView</name>
    <message>
        <location filename="../src/Views/App/MainTabView.qml" line="+382"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh (Ctrl+R)</source>
        <translation>Actualizar (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+180"/>
        <location line="+5"/>
        <source>Change Category</source>
        <translation>Cambiar categoría</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change category</source>
        <translation>Cambiar la categoría</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close Details</source>
        <translation>Cerrar detalles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close details</source>
        <translation>Cerrar los detalles</translation>
    </message>
</context>
<context>
    <name>MarketplaceView</name>
    <message>
        <location filename="../src/Views/Rewards/MarketplaceView.qml" line="+58"/>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%n coins available</source>
        <translation>
            <numerusform>%n moneda disponible</numerusform>
            <numerusform>%n monedas disponibles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Power-Ups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Streak Shield</source>
        <translation>Escudo de racha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed a day? Save your streak for 50 coins.</source>
        <translation>¿Te saltaste un día? Salva tu racha por 50 monedas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>XP Boost</source>
        <translation>Impulso de XP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earn 2× XP on everything for 24 hours.</source>
        <translation>Gana el doble de XP en todo durante 24 horas.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Perks</source>
        <translation>Ventajas</translation>
    </message>
</context>
<context>
    <name>MissionCard</name>
    <message>
        <location filename="../src/Views/Dashboard/MissionCard.qml" line="+23"/>
        <location line="+14"/>
        <source>Current Mission</source>
        <translation>Misión actual</translation>
    </message>
    <message numerus="yes">
        <location line="-13"/>
        <source>+%n coins</source>
        <translation>
            <numerusform>+%n moneda</numerusform>
            <numerusform>+%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MissionsSection</name>
    <message>
        <location filename="../src/Views/Dashboard/MissionsSection.qml" line="+25"/>
        <source>Missions</source>
        <translation>Misiones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>MoneyMomentCard</name>
    <message>
        <source>Money Moment</source>
        <translation type="vanished">Momento financiero</translation>
    </message>
</context>
<context>
    <name>NetWorthCard</name>
    <message>
        <location filename="../src/Views/Dashboard/NetWorthCard.qml" line="+198"/>
        <source>Net Worth</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See your whole picture.</source>
        <translation>Mira tu panorama completo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect a bank and your net worth, spending and safe-to-spend appear here.</source>
        <translation>Conecta un banco y aquí aparecerán tu patrimonio neto, tus gastos y lo que puedes gastar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connect Bank</source>
        <translation>Conectar banco</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Assets</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you hold across every account.</source>
        <translation>Lo que tienes en todas tus cuentas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Owing</source>
        <translation>Adeudado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you owe on cards, loans and mortgages.</source>
        <translation>Lo que debes en tarjetas, préstamos e hipotecas.</translation>
    </message>
    <message>
        <location line="-207"/>
        <location line="+140"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>NewPasswordView</name>
    <message>
        <location filename="../src/Views/SignIn/NewPasswordView.qml" line="+65"/>
        <source>Choose a new
password.</source>
        <translation>Elige una nueva
contraseña.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You followed the link from your reset email. Just pick the new password.</source>
        <translation>Abriste el enlace del correo para restablecerla. Solo elige la contraseña nueva.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set New Password</source>
        <translation>Guardar contraseña nueva</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Link not working?</source>
        <translation>¿El enlace no funciona?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request a new one</source>
        <translation>Pide uno nuevo</translation>
    </message>
</context>
<context>
    <name>NextRecurringCard</name>
    <message>
        <source>Next bill</source>
        <translation type="vanished">Próxima factura</translation>
    </message>
    <message>
        <location filename="../src/Views/Dashboard/NextRecurringCard.qml" line="+73"/>
        <source>Next: %1</source>
        <translation>Próximo: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>NextThirtyDaysCard</name>
    <message>
        <location filename="../src/Views/Insights/NextThirtyDaysCard.qml" line="+13"/>
        <source>Next 30 Days</source>
        <translation>Próximos 30 días</translation>
    </message>
</context>
<context>
    <name>NextThirtyDaysContent</name>
    <message>
        <location filename="../src/Views/Insights/NextThirtyDaysContent.qml" line="+18"/>
        <source>Coming In</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Going Out</source>
        <translation>Salidas</translation>
    </message>
</context>
<context>
    <name>NotificationPrefsStatus</name>
    <message>
        <location filename="../src/Views/Settings/NotificationPrefsStatus.qml" line="+46"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+10"/>
        <source>Loading your settings</source>
        <translation>Cargando tu configuración</translation>
    </message>
</context>
<context>
    <name>NotificationPrefsView</name>
    <message>
        <location filename="../src/Views/Settings/NotificationPrefsView.qml" line="+49"/>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Push notifications</source>
        <translation>Notificaciones push</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>These take effect on the server, so they apply wherever you&apos;re signed in.</source>
        <translation>Se aplican en el servidor, así que valen en todos los sitios donde hayas iniciado sesión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email my money summary</source>
        <translation>Enviarme mi resumen financiero por correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sends it to your account&apos;s email address. Once it arrives, the copy in your mailbox is covered by your email provider rather than by us.</source>
        <translation>Se envía a la dirección de correo de tu cuenta. Una vez que llega, la copia de tu buzón queda a cargo de tu proveedor de correo y no de nosotros.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Off unless you turn it on. Your summary is always in the app under Insights.</source>
        <translation>Desactivado a menos que lo actives. Tu resumen siempre está en la app, en Análisis.</translation>
    </message>
</context>
<context>
    <name>NotificationSettings</name>
    <message>
        <location filename="../src/Views/Settings/NotificationSettings.qml" line="+40"/>
        <source>Push notifications</source>
        <translation>Notificaciones push</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>These take effect on the server, so they apply wherever you&apos;re signed in.</source>
        <translation>Se aplican en el servidor, así que valen en todos los sitios donde hayas iniciado sesión.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email my money summary</source>
        <translation>Enviarme mi resumen financiero por correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sends it to your account&apos;s email address. Once it arrives, the copy in your mailbox is covered by your email provider rather than by us.</source>
        <translation>Se envía a la dirección de correo de tu cuenta. Una vez que llega, la copia de tu buzón queda a cargo de tu proveedor de correo y no de nosotros.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Off unless you turn it on. Your summary is always in the app under Insights.</source>
        <translation>Desactivado a menos que lo actives. Tu resumen siempre está en la app, en Análisis.</translation>
    </message>
</context>
<context>
    <name>NotificationsSheet</name>
    <message>
        <location filename="../src/Views/Dashboard/NotificationsSheet.qml" line="+37"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Unread: %1</source>
        <translation>No leída: %1</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>You&apos;re all caught up</source>
        <translation>Estás al día</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No notifications yet.</source>
        <translation>Aún no hay notificaciones.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Mark all as read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Mark read</source>
        <translation>Marcar como leída</translation>
    </message>
</context>
<context>
    <name>NotificationsViewModel</name>
    <message>
        <location filename="../src/ViewModels/Dashboard/NotificationsViewModel.cpp" line="+57"/>
        <source>Could not load notifications.</source>
        <translation>No se pudieron cargar las notificaciones.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not mark notifications as read.</source>
        <translation>No se pudieron marcar las notificaciones como leídas.</translation>
    </message>
</context>
<context>
    <name>OnboardingChecklistCard</name>
    <message>
        <location filename="../src/Views/Dashboard/OnboardingChecklistCard.qml" line="+95"/>
        <source>Finish setting up</source>
        <translation>Termina la configuración</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dismiss setup checklist</source>
        <translation>Descartar la lista de configuración</translation>
    </message>
</context>
<context>
    <name>OnboardingGoalsPage</name>
    <message>
        <location filename="../src/Views/Onboarding/OnboardingGoalsPage.qml" line="+45"/>
        <source>What do you
want help with?</source>
        <translation>¿Con qué quieres
que te ayudemos?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pick as many as you like. It shapes what we show you first.</source>
        <translation>Elige todas las que quieras. Así decidimos qué mostrarte primero.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>We could not load the options.</source>
        <translation>No pudimos cargar las opciones.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>OtherSpendingTransactionsView</name>
    <message>
        <location filename="../src/Views/Plan/OtherSpendingTransactionsView.qml" line="+125"/>
        <source>Spent</source>
        <translation>Gastado</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Projected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Not in a budget, so it is not tracked against a limit.</source>
        <translation>No está en un presupuesto, así que no se controla con un límite.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+17"/>
        <source>Set a budget</source>
        <translation>Fijar un presupuesto</translation>
    </message>
</context>
<context>
    <name>PageDots</name>
    <message>
        <location filename="../src/Views/Components/PageDots.qml" line="+76"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PasskeyAddView</name>
    <message>
        <location filename="../src/Views/Passkeys/PasskeyAddView.qml" line="+64"/>
        <source>Add a Passkey</source>
        <translation>Agregar una llave de acceso</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email me a code</source>
        <translation>Envíame un código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create passkey</source>
        <translation>Crear llave de acceso</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Passkey added</source>
        <translation>Llave de acceso agregada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passkeys are not available</source>
        <translation>Las llaves de acceso no están disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in without a password</source>
        <translation>Inicia sesión sin contraseña</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next time, choose Sign in with a passkey on the sign-in screen.</source>
        <translation>La próxima vez, elige «Iniciar sesión con una llave de acceso» en la pantalla de inicio de sesión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passkeys are not available right now.</source>
        <translation>Las llaves de acceso no están disponibles en este momento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A passkey signs you in with your security key. There is nothing to type or remember.</source>
        <translation>Una llave de acceso inicia tu sesión con tu llave de seguridad. No hay nada que escribir ni recordar.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Enter your password to confirm it is you.</source>
        <translation>Ingresa tu contraseña para confirmar que eres tú.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter current password</source>
        <translation>Ingresa la contraseña actual</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>To confirm it is you, we will email a code to the address on your account.</source>
        <translation>Para confirmar que eres tú, enviaremos un código a la dirección de correo de tu cuenta.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We sent a %1-digit code to the email on your account.</source>
        <translation>Enviamos un código de %1 dígitos al correo de tu cuenta.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1-digit code</source>
        <translation>Código de %1 dígitos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Didn&apos;t receive it?</source>
        <translation>¿No te llegó?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a new code</source>
        <translation>Enviar un código nuevo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Resend in %1s</source>
        <translation>Reenviar en %1 s</translation>
    </message>
</context>
<context>
    <name>PasskeyPromptSheet</name>
    <message>
        <location filename="../src/Views/Passkeys/PasskeyPromptSheet.qml" line="+66"/>
        <source>Sign in faster with a passkey</source>
        <translation>Inicia sesión más rápido con una llave de acceso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use your security key instead of a password or an emailed code.</source>
        <translation>Usa tu llave de seguridad en lugar de una contraseña o un código por correo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>PasskeySignInControl</name>
    <message>
        <location filename="../src/Views/SignIn/PasskeySignInControl.qml" line="+21"/>
        <source>Sign in with a passkey</source>
        <translation>Iniciar sesión con una llave de acceso</translation>
    </message>
</context>
<context>
    <name>PasskeysView</name>
    <message>
        <location filename="../src/Views/Passkeys/PasskeysView.qml" line="+63"/>
        <source>Passkeys</source>
        <translation>Llaves de acceso</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Passkeys are not available right now.</source>
        <translation>Las llaves de acceso no están disponibles en este momento.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+101"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+15"/>
        <source>Add a Passkey</source>
        <translation>Agregar una llave de acceso</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A passkey lets you sign in with your security key, with no password or emailed code. You can register the same security key on your other computers too.</source>
        <translation>Una llave de acceso te permite iniciar sesión con tu llave de seguridad, sin contraseña ni código por correo. También puedes registrar la misma llave de seguridad en tus otras computadoras.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rename Passkey</source>
        <translation>Cambiar nombre de la llave de acceso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+31"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove this passkey?</source>
        <translation>¿Eliminar esta llave de acceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will not be able to sign in with it again. You can add it back later.</source>
        <translation>Ya no podrás iniciar sesión con ella. Puedes volver a agregarla más adelante.</translation>
    </message>
</context>
<context>
    <name>PasswordResetView</name>
    <message>
        <location filename="../src/Views/SignIn/PasswordResetView.qml" line="+70"/>
        <source>Reset your
password.</source>
        <translation>Restablece tu
contraseña.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll send a reset link to your email.</source>
        <translation>Te enviaremos un enlace para restablecerla a tu correo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send Reset Link</source>
        <translation>Enviar enlace</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Link sent.</source>
        <translation>Enlace enviado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back to Sign In</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>We&apos;ve sent a reset link to %1. Check your inbox and follow the link to set a new password.</source>
        <translation>Enviamos un enlace para restablecer tu contraseña a %1. Revisa tu bandeja de entrada y sigue el enlace para elegir una contraseña nueva.</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
</context>
<context>
    <name>PendingDeletionRow</name>
    <message>
        <location filename="../src/Views/Settings/PendingDeletionRow.qml" line="+27"/>
        <source>Your account is being deleted</source>
        <translation>Tu cuenta se está eliminando</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel deletion</source>
        <translation>Cancelar la eliminación</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>No browser opened the support page. Visit %1 in a browser.</source>
        <translation>Ningún navegador abrió la página de soporte. Visita %1 en un navegador.</translation>
    </message>
</context>
<context>
    <name>PeriodPlannerView</name>
    <message>
        <location filename="../src/Views/Plan/PeriodPlannerView.qml" line="+117"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fortnightly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Previous period</source>
        <translation>Periodo anterior</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Next period</source>
        <translation>Periodo siguiente</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Upcoming · projection</source>
        <translation>Próximo · proyección</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No period data yet</source>
        <translation>Aún no hay datos del periodo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a budget to start tracking your spending periods.</source>
        <translation>Crea un presupuesto para empezar a seguir tus periodos de gasto.</translation>
    </message>
    <message>
        <source>Shared Budget</source>
        <translation type="vanished">Presupuesto compartido</translation>
    </message>
</context>
<context>
    <name>PeriodTransactionsSection</name>
    <message>
        <location filename="../src/Views/Budgets/PeriodTransactionsSection.qml" line="+28"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
</context>
<context>
    <name>PerkCard</name>
    <message>
        <location filename="../src/Views/Rewards/PerkCard.qml" line="+9"/>
        <source>Owned</source>
        <translation>Adquirida</translation>
    </message>
</context>
<context>
    <name>PlanSharedStandIn</name>
    <message>
        <source>Shared</source>
        <translation type="vanished">Compartidos</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
    <message>
        <location filename="../src/Views/Plan/PlanView.qml" line="+114"/>
        <source>Plan section</source>
        <translation>Sección del plan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Goals</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shared</source>
        <translation>Compartidos</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show as List</source>
        <translation>Mostrar como lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show as Tiles</source>
        <translation>Mostrar como mosaicos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show as a list</source>
        <translation>Mostrar como lista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show as tiles</source>
        <translation>Mostrar como mosaicos</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+383"/>
        <source>Add Budget</source>
        <translation>Agregar presupuesto</translation>
    </message>
    <message>
        <location line="-382"/>
        <source>Add Goal</source>
        <translation>Agregar objetivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a budget</source>
        <translation>Agregar un presupuesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a goal</source>
        <translation>Agregar un objetivo</translation>
    </message>
    <message>
        <location line="+366"/>
        <source>No goals yet</source>
        <translation>Aún no hay objetivos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No budgets yet</source>
        <translation>Aún no hay presupuestos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start a savings goal and link it to an account to earn XP as your balance grows.</source>
        <translation>Crea un objetivo de ahorro y vincúlalo a una cuenta para ganar XP a medida que crece tu saldo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a budget to track your spending and earn XP.</source>
        <translation>Agrega un presupuesto para controlar tus gastos y ganar XP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Your First Goal</source>
        <translation>Agrega tu primer objetivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Budgets</source>
        <translation>Fijar presupuestos</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>Goal achieved!</source>
        <translation>¡Objetivo conseguido!</translation>
    </message>
    <message>
        <location line="-541"/>
        <location line="+83"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+83"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+224"/>
        <source>Suggested from your spending</source>
        <translation>Sugeridos según tus gastos</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+156"/>
        <source>Suggested goals</source>
        <translation>Objetivos sugeridos</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Delete this budget?</source>
        <translation>¿Eliminar este presupuesto?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes the budget and its history. You can&apos;t undo this.</source>
        <translation>Se eliminarán el presupuesto y su historial. No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Delete this goal?</source>
        <translation>¿Eliminar este objetivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This removes the goal and its progress. You can&apos;t undo this.</source>
        <translation>Se eliminarán el objetivo y su progreso. No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete Goal</source>
        <translation>Eliminar objetivo</translation>
    </message>
    <message>
        <location line="-529"/>
        <source>%1 XP, rewards</source>
        <translation>%1 XP, recompensas</translation>
    </message>
</context>
<context>
    <name>PlannerBillDetailView</name>
    <message>
        <location filename="../src/Views/Plan/PlannerBillDetailView.qml" line="+94"/>
        <source>This bill is no longer available.</source>
        <translation>Esta factura ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>PlannerCards</name>
    <message>
        <location filename="../src/Views/Plan/PlannerCards.qml" line="+35"/>
        <location line="+16"/>
        <source>Budgets</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>No active budgets for this period</source>
        <translation>No hay presupuestos activos en este periodo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Other spending</source>
        <translation>Otros gastos</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set a Budget</source>
        <translation>Fijar un presupuesto</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Set a budget to track spending against your income.</source>
        <translation>Fija un presupuesto para comparar tus gastos con tus ingresos.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Upcoming bills not in a budget</source>
        <translation>Próximas facturas sin presupuesto</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>No income is expected or has come in this period.</source>
        <translation>No hay ingresos previstos ni recibidos en este periodo.</translation>
    </message>
</context>
<context>
    <name>PlannerSummaryCard</name>
    <message>
        <location filename="../src/Views/Plan/PlannerSummaryCard.qml" line="+67"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>% Income Spent</source>
        <translation>% de ingresos gastado</translation>
    </message>
</context>
<context>
    <name>PlannerTableCard</name>
    <message>
        <location filename="../src/Views/Plan/PlannerTableCard.qml" line="+54"/>
        <source>Proj.</source>
        <translation>Prev.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excess</source>
        <translation>Exceso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>PodiumView</name>
    <message>
        <source>Rank %1</source>
        <translation type="vanished">Puesto %1</translation>
    </message>
    <message>
        <location filename="../src/Views/Rewards/PodiumView.qml" line="+60"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
</context>
<context>
    <name>PriceButton</name>
    <message>
        <location filename="../src/Views/Rewards/PriceButton.qml" line="+22"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrimaryActionButton</name>
    <message>
        <source>In progress</source>
        <translation type="vanished">En curso</translation>
    </message>
</context>
<context>
    <name>ProfileView</name>
    <message>
        <location filename="../src/Views/Settings/ProfileView.qml" line="+281"/>
        <source>Your Progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connected Banks</source>
        <translation>Bancos conectados</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No connected banks</source>
        <translation>No hay bancos conectados</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Add Bank Account</source>
        <translation>Agregar cuenta bancaria</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Passkeys</source>
        <translation>Llaves de acceso</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+5"/>
        <source>Show amounts in widgets</source>
        <translation>Mostrar montos en los widgets</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Feature Ideas</source>
        <translation>Ideas de funciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+4"/>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Delete account</source>
        <translation>Eliminar la cuenta</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Idea Board</source>
        <translation>Tablero de ideas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Progress</source>
        <translation type="vanished">Progreso</translation>
    </message>
    <message>
        <location filename="../src/Views/Dashboard/ProgressStrip.qml" line="+114"/>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+54"/>
        <source>Max level</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+148"/>
        <source>streak</source>
        <translation>racha</translation>
    </message>
</context>
<context>
    <name>PushedBar</name>
    <message>
        <location filename="../src/Views/Window/PushedBar.qml" line="+105"/>
        <location line="+10"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>RankDeltaBadge</name>
    <message>
        <location filename="../src/Views/Social/RankDeltaBadge.qml" line="+39"/>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
</context>
<context>
    <name>RatePurchaseSheet</name>
    <message>
        <location filename="../src/Views/Challenges/RatePurchaseSheet.qml" line="+36"/>
        <source>Worth It?</source>
        <translation>¿Valió la pena?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No recent purchases found.</source>
        <translation>No se encontraron compras recientes.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Was this worth it?</source>
        <translation>¿Valió la pena?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Worth It</source>
        <translation>Valió la pena</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Regret</source>
        <translation>Me arrepiento</translation>
    </message>
</context>
<context>
    <name>RecurringExpenseDetailView</name>
    <message>
        <location filename="../src/Views/Recurring/RecurringExpenseDetailView.qml" line="+438"/>
        <source>Opens this transaction</source>
        <translation>Abre este movimiento</translation>
    </message>
    <message>
        <source>Recurring Expense</source>
        <translation type="vanished">Gasto recurrente</translation>
    </message>
    <message>
        <location line="-396"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>avg per charge</source>
        <translation>media por cargo</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Confirming…</source>
        <translation>Confirmando…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm recurring expense</source>
        <translation>Confirmar gasto recurrente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+17"/>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No transactions found</source>
        <translation>No se encontraron movimientos</translation>
    </message>
</context>
<context>
    <name>RecurringExpenseRow</name>
    <message>
        <location filename="../src/Views/Recurring/RecurringExpenseRow.qml" line="+27"/>
        <source>Reminder set</source>
        <translation>Recordatorio activado</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Next %1</source>
        <translation>Próximo: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <location line="-83"/>
        <source>charged %n times</source>
        <translation>
            <numerusform>cargado %n vez</numerusform>
            <numerusform>cargado %n veces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringExpensesPage</name>
    <message>
        <location filename="../src/Views/Recurring/RecurringExpensesPage.qml" line="+321"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>Show all</source>
        <translation>Mostrar todos</translation>
    </message>
</context>
<context>
    <name>RecurringExpensesView</name>
    <message>
        <location filename="../src/Views/Recurring/RecurringExpensesView.qml" line="+56"/>
        <source>Recurring Expenses</source>
        <translation>Gastos recurrentes</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>It stops appearing in your recurring payments.</source>
        <translation>Dejará de aparecer en tus pagos recurrentes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RecurringTransactionRow</name>
    <message>
        <location filename="../src/Views/Recurring/RecurringTransactionRow.qml" line="+62"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
</context>
<context>
    <name>RefreshFailureLine</name>
    <message>
        <location filename="../src/Views/Components/RefreshFailureLine.qml" line="+12"/>
        <source>Could not update</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ReviewPromptSheet</name>
    <message>
        <location filename="../src/Views/Help/ReviewPromptSheet.qml" line="+50"/>
        <source>Enjoying Orvanta?</source>
        <translation>¿Te gusta Orvanta?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your answer helps us decide what to work on next.</source>
        <translation>Tu respuesta nos ayuda a decidir en qué trabajar a continuación.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Love it</source>
        <translation>Me encanta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not really</source>
        <translation>No mucho</translation>
    </message>
</context>
<context>
    <name>ReviewTransactionsSheet</name>
    <message>
        <location filename="../src/Views/Challenges/ReviewTransactionsSheet.qml" line="+36"/>
        <source>Review Yesterday</source>
        <translation>Revisar ayer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Swipe through your recent transactions</source>
        <translation>Repasa tus movimientos recientes</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Done Reviewing</source>
        <translation>Revisión terminada</translation>
    </message>
</context>
<context>
    <name>RewardsView</name>
    <message>
        <location filename="../src/Views/Rewards/RewardsView.qml" line="+112"/>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Spend Coins</source>
        <translation>Gastar monedas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock insights &amp; boosts</source>
        <translation>Desbloquea análisis e impulsos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Turn coins into real dollars</source>
        <translation>Convierte monedas en dinero real</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earn XP &amp; coins on missions</source>
        <translation>Gana XP y monedas con misiones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See how you rank this week</source>
        <translation>Mira tu puesto de esta semana</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Badges</source>
        <translation>Insignias</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>XP</source>
        <translation>XP</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+29"/>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Max level</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Current Streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <location filename="../src/Views/App/RootView.qml" line="+109"/>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A newer version of Orvanta is ready, with the latest fixes and improvements.</source>
        <translation>Hay una versión más reciente de Orvanta lista, con las últimas correcciones y mejoras.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>SafeToSpendBreakdownView</name>
    <message>
        <location filename="../src/Views/Insights/SafeToSpendBreakdownView.qml" line="+111"/>
        <source>How this is worked out</source>
        <translation>Cómo se calcula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Include in safe to spend</source>
        <translation>Incluir en disponible para gastar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Include %1 in safe to spend</source>
        <translation>Incluir %1 en disponible para gastar</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Money in your accounts</source>
        <translation>Dinero en tus cuentas</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Income before payday</source>
        <translation>Ingresos antes del día de cobro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Upcoming bills</source>
        <translation>Próximas facturas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No bills due in this window.</source>
        <translation>No vence ninguna factura en este periodo.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Savings and investment payments</source>
        <translation>Pagos de ahorro e inversión</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Count as committed</source>
        <translation>Contar como comprometido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count %1 as committed</source>
        <translation>Contar %1 como comprometido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repayments</source>
        <translation>Pagos de deudas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Budgets still to spend</source>
        <translation>Presupuestos por gastar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No budgets to set aside for.</source>
        <translation>No hay presupuestos para los que reservar.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Left in this period</source>
        <translation>Queda en este periodo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Share for this window</source>
        <translation>Parte de este periodo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bills due</source>
        <translation>Facturas que vencen</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Your buffer</source>
        <translation>Tu colchón</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Safe to spend</source>
        <translation>Disponible para gastar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Safe to spend appears once a bank account is connected.</source>
        <translation>Disponible para gastar aparece cuando conectas una cuenta bancaria.</translation>
    </message>
    <message>
        <source>Safe to Spend</source>
        <translation type="vanished">Disponible para gastar</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Open budget</source>
        <translation>Abrir presupuesto</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Change your buffer</source>
        <translation>Cambia tu colchón</translation>
    </message>
</context>
<context>
    <name>SafeToSpendBudgetDetailView</name>
    <message>
        <location filename="../src/Views/Insights/SafeToSpendBudgetDetailView.qml" line="+75"/>
        <source>This budget is no longer available.</source>
        <translation>Este presupuesto ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>SafeToSpendCard</name>
    <message>
        <location filename="../src/Views/Insights/SafeToSpendCard.qml" line="+42"/>
        <source>Safe to spend today</source>
        <translation>Disponible para gastar hoy</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Shows how this is worked out</source>
        <translation>Muestra cómo se calcula</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>How this is worked out</source>
        <translation>Cómo se calcula</translation>
    </message>
    <message>
        <source>Safe to Spend</source>
        <translation type="vanished">Disponible para gastar</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Safe to spend settings</source>
        <translation>Configuración de disponible para gastar</translation>
    </message>
</context>
<context>
    <name>SafeToSpendSettingsSheet</name>
    <message>
        <location filename="../src/Views/Insights/SafeToSpendSettingsSheet.qml" line="+39"/>
        <source>Safe to Spend</source>
        <translation>Disponible para gastar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep a buffer</source>
        <translation>Mantén un colchón</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Money we never count as spendable. It stays in your balance no matter what. Enter 0 for no buffer.</source>
        <translation>Dinero que nunca contamos como disponible. Se queda en tu saldo pase lo que pase. Escribe 0 para no tener colchón.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Account for budgets</source>
        <translation>Tener en cuenta los presupuestos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sets aside what&apos;s left of your budgets for the days until payday, so safe to spend is truly yours to spend.</source>
        <translation>Reserva lo que queda de tus presupuestos para los días hasta el cobro, para que lo disponible para gastar sea de verdad tuyo.</translation>
    </message>
</context>
<context>
    <name>ScoreGauge</name>
    <message>
        <location filename="../src/Views/Insights/ScoreGauge.qml" line="+62"/>
        <source>/ 100</source>
        <translation>/ 100</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>%1 out of 100</source>
        <translation>%1 de 100</translation>
    </message>
</context>
<context>
    <name>SecurityKeyDialog</name>
    <message>
        <location filename="../src/Views/SignIn/SecurityKeyDialog.qml" line="+21"/>
        <source>Insert your security key.</source>
        <translation>Conecta tu llave de seguridad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your security key&apos;s PIN.</source>
        <translation>Ingresa el PIN de tu llave de seguridad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Touch your security key.</source>
        <translation>Toca tu llave de seguridad.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>SellAndDeleteView</name>
    <message>
        <location filename="../src/Views/Settings/SellAndDeleteView.qml" line="+31"/>
        <source>Sell your investments?</source>
        <translation>¿Vender tus inversiones?</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your account still has money invested. To delete it, we&apos;ll sell your investments and return the money to your bank. Selling can have tax consequences. This takes about a week, and your account is deleted once the money arrives.</source>
        <translation>Tu cuenta todavía tiene dinero invertido. Para eliminarla, venderemos tus inversiones y devolveremos el dinero a tu banco. Vender puede tener consecuencias fiscales. Tarda alrededor de una semana, y tu cuenta se elimina cuando llega el dinero.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Sell and delete</source>
        <translation>Vender y eliminar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep my account</source>
        <translation>Conservar mi cuenta</translation>
    </message>
</context>
<context>
    <name>SettingsSwitchRow</name>
    <message>
        <location filename="../src/Views/Settings/SettingsSwitchRow.qml" line="+49"/>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../src/Views/App/SettingsWindow.qml" line="+23"/>
        <location line="+61"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Passkeys</source>
        <translation type="vanished">Llaves de acceso</translation>
    </message>
</context>
<context>
    <name>SharedBudgetDetailView</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetDetailView.qml" line="+74"/>
        <location line="+247"/>
        <source>Invite someone</source>
        <translation>Invitar a alguien</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>Tapping the link opens the budget. The code works on its own too, if they would rather type it.</source>
        <translation>El enlace abre el presupuesto. El código también sirve por sí solo, si prefieren escribirlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join my shared budget on Orvanta</source>
        <translation>Únete a mi presupuesto compartido en Orvanta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join my shared budget on Orvanta.</source>
        <translation>Únete a mi presupuesto compartido en Orvanta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove %1?</source>
        <comment>take out, not delete</comment>
        <translation>¿Quitar a %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They are out of this budget straight away and cannot join it again.</source>
        <translation>Sale de este presupuesto de inmediato y no puede volver a unirse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <comment>take out, not delete</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+23"/>
        <location line="+22"/>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Make %1 the owner?</source>
        <translation>¿Hacer a %1 propietario?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They can then edit, invite and remove people. You stay in the budget as a member.</source>
        <translation>Podrá editar, invitar y quitar personas. Tú sigues en el presupuesto como miembro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make owner</source>
        <translation>Hacer propietario</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Leave %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you have spent so far this period stays in the total. From the next period you are not counted.</source>
        <translation>Lo que has gastado hasta ahora en este periodo sigue en el total. A partir del próximo periodo no se te cuenta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+231"/>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-214"/>
        <source>Delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is deleted for everyone, with its invites. Nobody&apos;s transactions change.</source>
        <translation>Se elimina para todos, con sus invitaciones. Los movimientos de nadie cambian.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+202"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="vanished">Reintentar</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>SharedBudgetFormSheet</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetFormSheet.qml" line="+55"/>
        <source>Cannot be changed</source>
        <translation>No se puede cambiar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Edit shared budget</source>
        <translation>Editar presupuesto compartido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New shared budget</source>
        <translation>Nuevo presupuesto compartido</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create budget</source>
        <translation>Crear presupuesto</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Household groceries</source>
        <translation>Compras de la casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Budget name</source>
        <translation>Nombre del presupuesto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+4"/>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+16"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The category, period and currency cannot change. To change them, delete this budget and start a new one.</source>
        <translation>La categoría, el periodo y la divisa no pueden cambiar. Para cambiarlos, elimina este presupuesto y crea uno nuevo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Someone joined or left while you were editing, so the split went back to equal. Check it before you save.</source>
        <translation>Alguien entró o salió mientras editabas, así que el reparto volvió a partes iguales. Revísalo antes de guardar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When someone joins or leaves, the split goes back to equal.</source>
        <translation>Cuando alguien entra o sale, el reparto vuelve a partes iguales.</translation>
    </message>
</context>
<context>
    <name>SharedBudgetJoinSheet</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetJoinSheet.qml" line="+46"/>
        <source>Turn on shared budgets</source>
        <translation>Activar presupuestos compartidos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the code</source>
        <translation>Ingresa el código</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Eight characters, from the link or message you were sent. You can also paste the whole link.</source>
        <translation>Ocho caracteres, del enlace o el mensaje que te enviaron. También puedes pegar el enlace completo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ABC12345</source>
        <translation>ABC12345</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invite code</source>
        <translation>Código de invitación</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Join budget</source>
        <translation>Unirse al presupuesto</translation>
    </message>
</context>
<context>
    <name>SharedBudgetMemberRow</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetMemberRow.qml" line="+35"/>
        <source>Make owner</source>
        <translation>Hacer propietario</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove</source>
        <comment>take out, not delete</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Actions for %1</source>
        <translation>Acciones para %1</translation>
    </message>
</context>
<context>
    <name>SharedBudgetPurchaseDetailView</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetPurchaseDetailView.qml" line="+88"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Added by</source>
        <translation>Agregado por</translation>
    </message>
</context>
<context>
    <name>SharedBudgetRefundTag</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetRefundTag.qml" line="+14"/>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
</context>
<context>
    <name>SharedBudgetSplitEditor</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetSplitEditor.qml" line="+19"/>
        <source>Split</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Equal</source>
        <translation>A partes iguales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>SharedBudgetTransactionsSection</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetTransactionsSection.qml" line="+40"/>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No purchases have been added for this period yet.</source>
        <translation>Todavía no se ha agregado ninguna compra en este periodo.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Opens this transaction</source>
        <translation>Abre este movimiento</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remove from budget</source>
        <translation>Quitar del presupuesto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this purchase</source>
        <translation>Muestra esta compra</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>SharedBudgetsSection</name>
    <message>
        <location filename="../src/Views/SharedBudgets/SharedBudgetsSection.qml" line="+99"/>
        <location line="+22"/>
        <source>Join with Code</source>
        <translation>Unirse con código</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Join a shared budget with a code</source>
        <translation>Unirse a un presupuesto compartido con un código</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New Shared Budget</source>
        <translation>Nuevo presupuesto compartido</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+314"/>
        <source>New shared budget</source>
        <translation>Nuevo presupuesto compartido</translation>
    </message>
    <message>
        <location line="-283"/>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Budget together</source>
        <translation>Presupuestos en común</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Share a budget for one category, such as groceries, with the people you live with. Members see the total and the purchases each person adds to it, and nothing else. We will ask what you are happy to share first.</source>
        <translation>Comparte el presupuesto de una categoría, como la compra, con las personas con las que vives. Los miembros ven el total y las compras que cada uno agrega, y nada más. Antes te preguntaremos qué quieres compartir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>No shared budgets yet</source>
        <translation>Aún no hay presupuestos compartidos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start one for a category you split, then invite the others. Or enter a code somebody sent you.</source>
        <translation>Crea uno para una categoría que compartan y después invita a los demás. O ingresa un código que te hayan enviado.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Enter a code</source>
        <translation>Ingresar un código</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Turn on shared budgets</source>
        <translation>Activar presupuestos compartidos</translation>
    </message>
</context>
<context>
    <name>SignUpView</name>
    <message>
        <location filename="../src/Views/SignIn/SignUpView.qml" line="+56"/>
        <source>Create your
account.</source>
        <translation>Crea tu
cuenta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start your financial journey today.</source>
        <translation>Empieza hoy tu camino financiero.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>Agree and Create Account</source>
        <translation>Aceptar y crear cuenta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Already have an account?</source>
        <translation>¿Ya tienes una cuenta?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in</source>
        <translation>Inicia sesión</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
</context>
<context>
    <name>SpendBar</name>
    <message>
        <location filename="../src/Views/Budgets/SpendBar.qml" line="+11"/>
        <source>%1 percent spent</source>
        <translation>%1 por ciento gastado</translation>
    </message>
</context>
<context>
    <name>SpendConfirmationSheet</name>
    <message numerus="yes">
        <location filename="../src/Views/Rewards/SpendConfirmationSheet.qml" line="+76"/>
        <location line="+37"/>
        <source>%n coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Your balance</source>
        <translation>Tu saldo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Not enough coins</source>
        <translation>No tienes suficientes monedas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Processing…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SpendingBreakdownCard</name>
    <message>
        <location filename="../src/Views/Insights/SpendingBreakdownCard.qml" line="+15"/>
        <source>Spending Breakdown</source>
        <translation>Desglose del gasto</translation>
    </message>
</context>
<context>
    <name>SpendingBreakdownContent</name>
    <message>
        <location filename="../src/Views/Insights/SpendingBreakdownContent.qml" line="+19"/>
        <source>Last %1 Days</source>
        <translation>Últimos %1 días</translation>
    </message>
</context>
<context>
    <name>SplashView</name>
    <message>
        <location filename="../src/Views/App/SplashView.qml" line="+101"/>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
</context>
<context>
    <name>StreakMilestoneBanner</name>
    <message>
        <location filename="../src/Views/Dashboard/StreakMilestoneBanner.qml" line="+25"/>
        <source>%1-Day Streak!</source>
        <translation>¡Racha de %1 días!</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>You&apos;re on fire. Keep it going.</source>
        <translation>Estás que ardes. ¡Sigue así!</translation>
    </message>
</context>
<context>
    <name>SubscriptionRadarCard</name>
    <message>
        <location filename="../src/Views/Insights/SubscriptionRadarCard.qml" line="+36"/>
        <source>Subscription spend</source>
        <translation>Gasto en suscripciones</translation>
    </message>
    <message>
        <source>Subscription Radar</source>
        <translation type="vanished">Radar de suscripciones</translation>
    </message>
</context>
<context>
    <name>SummaryHeader</name>
    <message>
        <location filename="../src/Views/Recurring/SummaryHeader.qml" line="+45"/>
        <source>Confirmed this month</source>
        <translation>Confirmado este mes</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Next confirmed</source>
        <translation>Próximo confirmado</translation>
    </message>
</context>
<context>
    <name>SummaryPill</name>
    <message>
        <location filename="../src/Views/Transactions/SummaryPill.qml" line="+45"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SummaryPills</name>
    <message>
        <location filename="../src/Views/Transactions/SummaryPills.qml" line="+18"/>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
</context>
<context>
    <name>TagChipsRow</name>
    <message>
        <location filename="../src/Views/Tags/TagChipsRow.qml" line="+44"/>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows all transactions again</source>
        <translation>Vuelve a mostrar todos los movimientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows only transactions with this tag</source>
        <translation>Muestra solo los movimientos con esta etiqueta</translation>
    </message>
</context>
<context>
    <name>TagDetailView</name>
    <message>
        <location filename="../src/Views/Tags/TagDetailView.qml" line="+98"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Out</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Load More</source>
        <translation>Cargar más</translation>
    </message>
</context>
<context>
    <name>TagPickerSheet</name>
    <message>
        <location filename="../src/Views/Tags/TagPickerSheet.qml" line="+39"/>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>New tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New tag name</source>
        <translation>Nombre de la nueva etiqueta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Make your first tag above, such as a trip or a project.</source>
        <translation>Crea arriba tu primera etiqueta, por ejemplo un viaje o un proyecto.</translation>
    </message>
</context>
<context>
    <name>TagTilesSection</name>
    <message>
        <source>Tags</source>
        <translation type="vanished">Etiquetas</translation>
    </message>
    <message>
        <location filename="../src/Views/Tags/TagTilesSection.qml" line="+55"/>
        <source>Tags this month</source>
        <translation>Etiquetas de este mes</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Opens the transactions with this tag</source>
        <translation>Abre los movimientos con esta etiqueta</translation>
    </message>
</context>
<context>
    <name>TagsInsightsCard</name>
    <message>
        <location filename="../src/Views/Tags/TagsInsightsCard.qml" line="+46"/>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Spending by Tag</source>
        <translation type="vanished">Gasto por etiqueta</translation>
    </message>
</context>
<context>
    <name>TaxEstimateSection</name>
    <message>
        <location filename="../src/Views/Tax/TaxEstimateSection.qml" line="+84"/>
        <source>Only the pays you entered are counted.</source>
        <translation>Solo cuentan los cobros que ingresaste.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Recalculating</source>
        <translation>Recalculando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Change occupation</source>
        <translation>Cambiar ocupación</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your pays</source>
        <translation>Tus cobros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter what you earned in each pay</source>
        <translation>Ingresa lo que ganaste en cada cobro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick expenses yourself</source>
        <translation>Elige tú los gastos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>US tax on all your income</source>
        <translation>Impuesto de EE. UU. sobre todos tus ingresos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add your home income and credit the tax you paid there</source>
        <translation>Agrega tus ingresos de tu país y descuenta el impuesto que pagaste allí</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>We didn&apos;t spot any obviously work-related spending this financial year. Keep your receipts, and ask your accountant what applies to your work.</source>
        <translation>No vimos gastos claramente de trabajo en este ejercicio. Guarda tus recibos y pregunta a tu asesor qué se aplica a tu trabajo.</translation>
    </message>
</context>
<context>
    <name>TaxOccupationButton</name>
    <message>
        <location filename="../src/Views/Tax/TaxOccupationButton.qml" line="+22"/>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
</context>
<context>
    <name>TaxPayCard</name>
    <message>
        <location filename="../src/Views/Tax/TaxPayCard.qml" line="+39"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Earned</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reached your bank</source>
        <translation>Llegó a tu banco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left to explain</source>
        <translation>Por explicar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>What could account for it?</source>
        <translation>¿Qué podría explicarlo?</translation>
    </message>
</context>
<context>
    <name>TaxPayFormSheet</name>
    <message>
        <location filename="../src/Views/Tax/TaxPayFormSheet.qml" line="+91"/>
        <location line="+8"/>
        <source>Pay date</source>
        <translation>Fecha del cobro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Earned</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Amount earned</source>
        <translation>Monto ganado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What you earned in this pay, before anything came out.</source>
        <translation>Lo que ganaste en este cobro, antes de cualquier descuento.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Employer (optional)</source>
        <translation>Empleador (opcional)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Who paid you</source>
        <translation>Quién te pagó</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Employer</source>
        <translation>Empleador</translation>
    </message>
</context>
<context>
    <name>TaxPaysView</name>
    <message>
        <location filename="../src/Views/Tax/TaxPaysView.qml" line="+59"/>
        <source>Your pays</source>
        <translation>Tus cobros</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Pays aren&apos;t available for you yet.</source>
        <translation>Los cobros aún no están disponibles para ti.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Year, %1</source>
        <translation>Año, %1</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Pays you entered</source>
        <translation>Cobros que ingresaste</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add a pay</source>
        <translation>Agregar un cobro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No pays entered for this year yet.</source>
        <translation>Aún no hay cobros ingresados para este año.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Remove this pay?</source>
        <translation>¿Eliminar este cobro?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TaxPickView</name>
    <message>
        <location filename="../src/Views/Tax/TaxPickView.qml" line="+60"/>
        <location line="+14"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pick expenses</source>
        <translation>Elegir gastos</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+9"/>
        <source>Search merchants</source>
        <translation>Buscar comercios</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Filters on</source>
        <translation>Filtros activos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Deselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Clear pick</source>
        <translation>Quitar elección</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mark as</source>
        <translation>Marcar como</translation>
    </message>
</context>
<context>
    <name>TaxTimeView</name>
    <message>
        <location filename="../src/Views/Tax/TaxTimeView.qml" line="+64"/>
        <source>Tax time</source>
        <translation>Temporada de impuestos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Not available where you are yet</source>
        <translation>Aún no disponible donde estás</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The tax estimate is built for one country&apos;s tax system, and yours isn&apos;t supported yet.</source>
        <translation>La estimación de impuestos está hecha para el sistema fiscal de un país, y el tuyo aún no es compatible.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What do you do for work?</source>
        <translation>¿A qué te dedicas?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>We&apos;ll use your occupation to spot transactions that are commonly claimable for your line of work.</source>
        <translation>Usaremos tu ocupación para detectar movimientos que suelen ser deducibles en tu profesión.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Recalculating</source>
        <translation>Recalculando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>TaxWorldwideView</name>
    <message>
        <location filename="../src/Views/Tax/TaxWorldwideView.qml" line="+38"/>
        <source>US tax on all income</source>
        <translation>Impuesto de EE. UU. sobre todos los ingresos</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Tax on income from anywhere, less the tax you paid at home.</source>
        <translation>Impuesto sobre los ingresos de cualquier lugar, menos el que pagaste en tu país.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+21"/>
        <source>Leave out income earned abroad</source>
        <translation>Excluir ingresos obtenidos en el extranjero</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Up to the limit. Income left out gets no credit.</source>
        <translation>Hasta el límite. Los ingresos excluidos no dan crédito.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+22"/>
        <source>Tax I paid at home (optional)</source>
        <translation>Impuesto que pagué en mi país (opcional)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>From your return, in the currency you earned in. Leave it empty and we estimate it.</source>
        <translation>De tu declaración, en la divisa en la que ganaste. Déjalo vacío y lo estimamos.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>US tax left to pay after the credit for tax paid at home</source>
        <translation>Impuesto de EE. UU. por pagar tras el crédito por el impuesto pagado en tu país</translation>
    </message>
</context>
<context>
    <name>TodaysMissionsSection</name>
    <message>
        <location filename="../src/Views/Dashboard/TodaysMissionsSection.qml" line="+22"/>
        <source>Today&apos;s Missions</source>
        <translation>Misiones de hoy</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>All done for today!</source>
        <translation>¡Todo listo por hoy!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Come back tomorrow for new challenges.</source>
        <translation>Vuelve mañana para nuevos retos.</translation>
    </message>
</context>
<context>
    <name>TransactionChartsView</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionChartsView.qml" line="+84"/>
        <source>Daily Spend</source>
        <translation>Gasto diario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>By Category</source>
        <translation>Por categoría</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No spending data this month</source>
        <translation>No hay datos de gastos este mes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>No expense data this month</source>
        <translation>No hay datos de gastos por categoría este mes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 total</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TransactionDetailView</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionDetailView.qml" line="+57"/>
        <location line="+20"/>
        <location line="+5"/>
        <source>Change Category</source>
        <translation>Cambiar categoría</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Change category</source>
        <translation>Cambiar la categoría</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 at the time of purchase</source>
        <translation>%1 en el momento de la compra</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your bank has updated this transaction. Go back to your list to see it.</source>
        <translation>Tu banco actualizó este movimiento. Vuelve a tu lista para verlo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TransactionExportPreview</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionExportPreview.qml" line="+55"/>
        <source>Open with default application</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Transactions</source>
        <translation>Guardar movimientos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No application opened the file. Save it to open it another way.</source>
        <translation>Ninguna aplicación abrió el archivo. Guárdalo para abrirlo de otra forma.</translation>
    </message>
</context>
<context>
    <name>TransactionFiltersSheet</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionFiltersSheet.qml" line="+65"/>
        <location line="+242"/>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <location line="-167"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+7"/>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Clear from date</source>
        <translation>Borrar la fecha de inicio</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Clear to date</source>
        <translation>Borrar la fecha final</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Amount</source>
        <translation>Monto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minimum amount</source>
        <translation>Monto mínimo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Maximum amount</source>
        <translation>Monto máximo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>In each account&apos;s own currency, as the bank reports it.</source>
        <translation>En la divisa de cada cuenta, tal como la indica el banco.</translation>
    </message>
</context>
<context>
    <name>TransactionLine</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionLine.qml" line="+164"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>TransactionMonthList</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionMonthList.qml" line="+87"/>
        <source>Group transactions by</source>
        <translation>Agrupar movimientos por</translation>
    </message>
</context>
<context>
    <name>TransactionRow</name>
    <message>
        <location filename="../src/Views/Dashboard/TransactionRow.qml" line="+74"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>TransactionRowActions</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionRowActions.qml" line="+13"/>
        <source>Change category</source>
        <translation>Cambiar la categoría</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change category for %1</source>
        <translation>Cambiar la categoría de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same merchant</source>
        <translation>Mismo comercio</translation>
    </message>
</context>
<context>
    <name>TransactionSharedBudgetSection</name>
    <message>
        <location filename="../src/Views/SharedBudgets/TransactionSharedBudgetSection.qml" line="+43"/>
        <source>Shared budget</source>
        <translation>Presupuesto compartido</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>Remove</source>
        <comment>take out, not delete</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Members of this budget see its merchant, date, amount and category. Never your notes, tags or account.</source>
        <translation>Los miembros de este presupuesto ven su comercio, fecha, monto y categoría. Nunca tus notas, etiquetas ni tu cuenta.</translation>
    </message>
</context>
<context>
    <name>TransactionTable</name>
    <message>
        <source>Transaction</source>
        <translation type="vanished">Movimiento</translation>
    </message>
    <message>
        <location filename="../src/Views/Transactions/TransactionTable.qml" line="+48"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merchant</source>
        <translation>Comercio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amount</source>
        <translation>Monto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+237"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
</context>
<context>
    <name>TransactionTagsSection</name>
    <message>
        <location filename="../src/Views/Tags/TransactionTagsSection.qml" line="+47"/>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Add tag</source>
        <translation>Agregar etiqueta</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>No tags yet</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
</context>
<context>
    <name>TransactionsFilterBar</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionsFilterBar.qml" line="+94"/>
        <location line="+9"/>
        <source>Search merchants and people</source>
        <translation>Buscar comercios y personas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Filters on</source>
        <translation>Filtros activos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tag these</source>
        <translation>Etiquetar estos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Share these</source>
        <translation>Compartir estos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add these to a shared budget</source>
        <translation>Agregar estos a un presupuesto compartido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TransactionsView</name>
    <message>
        <location filename="../src/Views/Transactions/TransactionsView.qml" line="+127"/>
        <source>Transactions</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+359"/>
        <source>Transaction</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <location line="-345"/>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Hide charts</source>
        <translation>Ocultar gráficos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show charts</source>
        <translation>Mostrar gráficos</translation>
    </message>
</context>
<context>
    <name>UpcomingBillRow</name>
    <message>
        <location filename="../src/Views/Plan/UpcomingBillRow.qml" line="+29"/>
        <source>Opens this bill&apos;s details</source>
        <translation>Abre los detalles de esta factura</translation>
    </message>
</context>
<context>
    <name>UpdateRequiredView</name>
    <message>
        <location filename="../src/Views/Onboarding/UpdateRequiredView.qml" line="+34"/>
        <source>Update required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>VerifyEmailView</name>
    <message>
        <location filename="../src/Views/SignIn/VerifyEmailView.qml" line="+48"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Check your
email.</source>
        <translation>Revisa tu
correo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open the email and verify your address. If it opens in a browser, come back to the app afterwards and sign in.</source>
        <translation>Abre el correo y verifica tu dirección. Si se abre en un navegador, vuelve después a la aplicación e inicia sesión.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Mail</source>
        <translation>Abrir Correo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Didn&apos;t receive it?</source>
        <translation>¿No te llegó?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resend link</source>
        <translation>Reenviar enlace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Resend in %1s</source>
        <translation>Reenviar en %1 s</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>We sent a verification link to %1</source>
        <translation>Enviamos un enlace de verificación a %1</translation>
    </message>
</context>
<context>
    <name>WebAppleSignInControl</name>
    <message>
        <location filename="../src/Views/SignIn/WebAppleSignInControl.qml" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Continue in the browser window.</source>
        <translation>Continúa en la ventana del navegador.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Address copied</source>
        <translation>Dirección copiada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>WhatsNewDetailView</name>
    <message>
        <location filename="../src/Views/Help/WhatsNewDetailView.qml" line="+33"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
</context>
<context>
    <name>WhatsNewListView</name>
    <message>
        <location filename="../src/Views/Help/WhatsNewListView.qml" line="+33"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Check your connection and try again.</source>
        <translation>Revisa tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing new yet</source>
        <translation>Aún no hay novedades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New features and tips will show up here.</source>
        <translation>Aquí aparecerán las nuevas funciones y consejos.</translation>
    </message>
</context>
<context>
    <name>WhatsNewMessage</name>
    <message>
        <location filename="../src/Views/Help/WhatsNewMessage.qml" line="+54"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>WhatsNewSheetView</name>
    <message>
        <location filename="../src/Views/Help/WhatsNewSheetView.qml" line="+54"/>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>WidgetConfiguration</name>
    <message>
        <location filename="../src/Widgets/Host/WidgetConfiguration.qml" line="+120"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <location filename="../src/Widgets/Host/WidgetGallery.qml" line="+27"/>
        <source>Orvanta Widgets</source>
        <translation>Widgets de Orvanta</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>No more widgets can be placed. Remove one to add another.</source>
        <translation>No se pueden colocar más widgets. Quita uno para agregar otro.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>On the desktop</source>
        <translation>En el escritorio</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTexts</name>
    <message>
        <location filename="../src/Widgets/PelfinWidgetsBundle.cpp" line="+26"/>
        <source>What you can spend each day until your next pay.</source>
        <translation>Lo que puedes gastar cada día hasta tu próximo cobro.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How your budgets are going this period.</source>
        <translation>Cómo van tus presupuestos en este periodo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bills you have confirmed, soonest first.</source>
        <translation>Las facturas que has confirmado, las más próximas primero.</translation>
    </message>
    <message>
        <location filename="../src/Widgets/BudgetIntent.cpp" line="+47"/>
        <source>Choose a budget</source>
        <translation>Elige un presupuesto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <location filename="../src/Widgets/Host/WidgetWindow.qml" line="+116"/>
        <location line="+94"/>
        <source>Configure…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+92"/>
        <source>Remove</source>
        <comment>take out, not delete</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Add Widgets…</source>
        <translation>Agregar widgets…</translation>
    </message>
</context>
<context>
    <name>XPBadge</name>
    <message>
        <location filename="../src/Views/Budgets/XPBadge.qml" line="+12"/>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
</context>
</TS>
