<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChartKitGallery</name>
    <message>
        <source>Groceries</source>
        <translation>Supermercado</translation>
    </message>
    <message>
        <source>Financial health</source>
        <translation>Salud financiera</translation>
    </message>
    <message>
        <source>Savings rate</source>
        <translation>Tasa de ahorro</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Colchón</translation>
    </message>
    <message>
        <source>Your balance may fall below zero before payday.</source>
        <translation>Tu saldo podría quedar por debajo de cero antes del día de pago.</translation>
    </message>
    <message>
        <source>Rent is due in 3 days.</source>
        <translation>El alquiler vence en 3 días.</translation>
    </message>
    <message>
        <source>Dining out</source>
        <translation>Comer fuera</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Your forecast will appear after a few more days of activity.</source>
        <translation>Tu previsión aparecerá tras unos días más de actividad.</translation>
    </message>
</context>
<context>
    <name>KitGallery</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>12.50</source>
        <extracomment>An amount as the user typed it.</extracomment>
        <translation>12,50</translation>
    </message>
    <message>
        <source>Enter an amount above zero.</source>
        <translation>Introduce un importe mayor que cero.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Your bank asked us to reconnect.</source>
        <translation>Tu banco nos pidió volver a conectar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that change.</source>
        <translation>No se pudo guardar ese cambio.</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Supermercado</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>Work trip</source>
        <translation>Viaje de trabajo</translation>
    </message>
    <message>
        <source>See where your balance is heading this week.</source>
        <translation>Mira hacia dónde va tu saldo esta semana.</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Set a dining budget</source>
        <translation>Crea un presupuesto para comer fuera</translation>
    </message>
    <message>
        <source>You spent %1 eating out last month.</source>
        <translation>Gastaste %1 en comer fuera el mes pasado.</translation>
    </message>
    <message>
        <source>Create budget</source>
        <translation>Crear presupuesto</translation>
    </message>
    <message>
        <source>Keep your streak</source>
        <translation>Mantén tu racha</translation>
    </message>
    <message>
        <source>Check in today to reach 7 days.</source>
        <translation>Registra tu visita hoy para llegar a 7 días.</translation>
    </message>
    <message>
        <source>Check in</source>
        <translation>Registrar visita</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the Groceries budget</source>
        <translation>Eliminar el presupuesto de Supermercado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Checked in!</source>
        <translation>¡Visita registrada!</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Bancos</translation>
    </message>
</context>
</TS>
