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
</context>
</TS>
