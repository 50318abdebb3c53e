<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to process the server response.</source>
        <translation>No se pudo procesar la respuesta del servidor.</translation>
    </message>
    <message>
        <source>Your session has expired. Please log in again.</source>
        <translation>Tu sesión expiró. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>The requested resource was not found.</source>
        <translation>No se encontró el recurso solicitado.</translation>
    </message>
    <message>
        <source>No response from server. Check your connection.</source>
        <translation>El servidor no responde. Revisa tu conexión.</translation>
    </message>
    <message>
        <source>This version of Orvanta is no longer supported. Update it to keep going.</source>
        <translation>Esta versión de Orvanta ya no es compatible. Actualízala para seguir usándola.</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>On track</source>
        <translation>En buen camino</translation>
    </message>
    <message>
        <source>Risk</source>
        <translation>En riesgo</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Presupuesto superado</translation>
    </message>
    <message>
        <source>Balance unavailable</source>
        <translation>Saldo no disponible</translation>
    </message>
    <message>
        <source>No exchange rate today</source>
        <translation>Sin tipo de cambio hoy</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Your bank was disconnected</source>
        <translation>Tu banco se desconectó</translation>
    </message>
    <message>
        <source>You had not opened Orvanta in a while, so we disconnected your bank and deleted the data we held from it. Reconnect and we will bring back your history.</source>
        <translation>Hacía tiempo que no abrías Orvanta, así que desconectamos tu banco y eliminamos los datos que teníamos de él. Vuelve a conectarlo y recuperaremos tu historial.</translation>
    </message>
    <message>
        <source>Connect your bank</source>
        <translation>Conecta tu banco</translation>
    </message>
    <message>
        <source>The export could not be saved. Check the free disk space and try again.</source>
        <translation>No se pudo guardar la exportación. Comprueba el espacio libre en el disco y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this just now.</source>
        <translation>No pudimos cargar esto en este momento.</translation>
    </message>
    <message>
        <source>Your summary is always in the app under Insights.</source>
        <translation>Tu resumen siempre está en la app, en Análisis.</translation>
    </message>
    <message>
        <source>Turn on email</source>
        <translation>Activar correo</translation>
    </message>
    <message>
        <source>You can change this any time in Settings.</source>
        <translation>Puedes cambiarlo cuando quieras en Ajustes.</translation>
    </message>
</context>
</TS>
